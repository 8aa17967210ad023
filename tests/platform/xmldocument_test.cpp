/*
 * Tests that XmlDocument reports where a malformed text fails, reads back well-formed text, and
 * lists only element children. They also check that loading never brings in the contents of an
 * external entity or an external DTD. SchemaCache is tested to refuse a missing schema file and to
 * leave a document outside its namespace unvalidated. Several tests call libxml2's xmlReadMemory
 * directly, to show separately what the entity loader installed by XmlDocument does and what
 * xmlsafety::kParseOptions does.
 */
#include "support/testmain.h"

#include "platform/programfolder.h"
#include "platform/schemacache.h"
#include "platform/xmldocument.h"
#include "platform/xmlentities.h"
#include "platform/xmlsafety.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <libxml/tree.h>

using namespace ts;

namespace {

// The namespace that ourSchema registers the schema file under, as the key SchemaCache::add takes.
const QString kMd12 = QString::fromLatin1(kImsMd12Namespace);

// A failed add fails the calling test and shows the reason, but the cache is still returned.
std::shared_ptr<SchemaCache> ourSchema()
{
    auto cache = std::make_shared<SchemaCache>();
    QString reason;
    EXPECT_TRUE(cache->add(kMd12, QStringLiteral(TAGSMITH_PROGRAM_DIR "/imsmd_v1p2p2.xsd"), &reason))
        << reason.toStdString();
    return cache;
}

} // namespace

TEST(XmlDocument, MalformedDocumentReportsLineAndPosition)
{
    XmlDocument doc;
    EXPECT_FALSE(doc.loadXML(QStringLiteral("<lom>\n  <general>\n    <title></general>\n</lom>")));
    const ParseError &e = doc.parseError();
    EXPECT_NE(e.errorCode, 0);
    EXPECT_EQ(e.line, 3);
    EXPECT_EQ(e.linepos, 22);
    EXPECT_EQ(e.srcText, QStringLiteral("    <title></general>"));
    EXPECT_FALSE(e.reason.isEmpty());
    // A failed load leaves no document behind.
    EXPECT_TRUE(doc.isEmpty());
}

TEST(XmlDocument, WellFormedDocumentHasNoError)
{
    XmlDocument doc;
    // The text arrives as a QString yet declares ISO-8859-1, and the accented letters must still
    // read back unchanged.
    ASSERT_TRUE(doc.loadXML(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\u00e9t\u00e9</a>")));
    EXPECT_EQ(doc.parseError().errorCode, 0);
    EXPECT_EQ(doc.documentElement().text(), QStringLiteral("\u00e9t\u00e9"));
}

// A text that stops at what the safe parsing refuses of a document is XML all the same.
TEST(XmlDocument, ATextRefusedForItsEntitiesOrItsDepthIsXml)
{
    // The texts declare an entity, name an external DTD with an undeclared reference, and nest 300
    // levels deep; isXmlDocument must accept each.
    for (const QString &text : {QStringLiteral("<!DOCTYPE lom [<!ENTITY e \"x\">]><lom>&e;</lom>"),
                                QStringLiteral("<!DOCTYPE html SYSTEM \"x.dtd\"><html>&nbsp;</html>"),
                                QStringLiteral("<a>").repeated(300) + QStringLiteral("</a>").repeated(300)})
        EXPECT_TRUE(isXmlDocument(text)) << text.left(60).toStdString();
}

TEST(XmlDocument, ChildrenSkipIndentationAndComments)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.loadXML(QStringLiteral("<a>\n   <b>x</b>\n   <!-- note -->\n   <c/>\n</a>")));
    const auto children = doc.documentElement().children();
    // The indentation texts and the comment are not counted, so only b and c remain.
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children[0].name(), QStringLiteral("b"));
    EXPECT_EQ(children[1].name(), QStringLiteral("c"));
}

// Texts left out of an element's text stand in by the blanks they end with; the document stays as it was.
TEST(XmlDocument, TextsLeftOutKeepTheBlanksAfterThem)
{
    XmlDocument doc;
    const QString text = QStringLiteral("<a>\n  v\n  <b>w</b><![CDATA[x]]></a>");
    ASSERT_TRUE(doc.loadXML(text));
    const XmlNode a = doc.documentElement();
    QList<XmlNode> leftOut;
    // The non-element children gathered here are the text "\n  v\n  " and the CDATA section.
    for (xmlNodePtr c = a.raw()->children; c; c = c->next)
        if (c->type != XML_ELEMENT_NODE)
            leftOut << XmlNode(c);
    // The first text is reduced to its trailing blanks "\n  ". The CDATA section ends with no
    // blanks, so nothing of it remains.
    EXPECT_EQ(a.xml(leftOut), QStringLiteral("<a>\n  <b>w</b></a>"));
    // Without a list the full text comes back, so leaving texts out did not change the tree.
    EXPECT_EQ(a.xml(), text);
}

TEST(XmlDocument, ExternalEntityIsNotLoaded)
{
    QTemporaryDir dir;
    QFile secret(dir.filePath(QStringLiteral("secret.txt")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("TOP-SECRET");
    secret.close();
    const QString url = QUrl::fromLocalFile(secret.fileName()).toString();
    XmlDocument doc;
    const bool loaded = doc.loadXML(QStringLiteral("<!DOCTYPE a [<!ENTITY x SYSTEM \"%1\">]><a>&x;</a>").arg(url));
    // Loading may succeed or fail; either way the secret must not appear.
    if (loaded) {
        EXPECT_FALSE(doc.xml().contains(QStringLiteral("TOP-SECRET")));
        EXPECT_FALSE(doc.documentElement().text().contains(QStringLiteral("TOP-SECRET")));
    }
}

TEST(XmlDocument, ExternalDtdIsNotLoaded)
{
    QTemporaryDir dir;
    QFile dtd(dir.filePath(QStringLiteral("a.dtd")));
    ASSERT_TRUE(dtd.open(QIODevice::WriteOnly));
    dtd.write("<!ENTITY greeting \"FROM-DTD\">");
    dtd.close();
    XmlDocument doc;
    // The result of loading is ignored, since only the absence of the DTD's entity text matters.
    doc.loadXML(QStringLiteral("<!DOCTYPE a SYSTEM \"%1\"><a>&greeting;</a>")
                    .arg(QUrl::fromLocalFile(dtd.fileName()).toString()));
    EXPECT_FALSE(doc.xml().contains(QStringLiteral("FROM-DTD")));
}

TEST(SchemaCache, MissingSchemaFileIsRefused)
{
    SchemaCache cache;
    QString reason;
    EXPECT_FALSE(cache.add(kMd12, QStringLiteral("/nonexistent/imsmd_v1p2p2.xsd"), &reason));
    EXPECT_FALSE(reason.isEmpty());
    // A refused add leaves the cache empty.
    EXPECT_EQ(cache.count(), 0);
}

TEST(SchemaCache, DocumentInOtherNamespaceIsNotValidatedOnLoad)
{
    XmlDocument doc;
    doc.setSchemas(ourSchema());
    // A root in no namespace is not checked against the schema, so the load succeeds.
    EXPECT_TRUE(doc.loadXML(QStringLiteral("<lom><general/></lom>")));
}

TEST(XmlSafety, EntityLoaderAloneKeepsLocalFilesOutOfAParseThatAsksForThem)
{
    QTemporaryDir dir;
    for (const auto &[name, text] : {std::pair{"a.dtd", "<!ENTITY fromDtd \"FROM-DTD\">"}, {"secret.txt", "TOP-SECRET"}}) {
        QFile file(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Constructing an XmlDocument is what installs the loader that the raw parse below relies on.
    XmlDocument guard; // installs the loader
    // Without it, this parse reads both files: substitution and loading are asked for, as the program never does.
    const QByteArray text = QStringLiteral("<!DOCTYPE a SYSTEM \"%1\" [<!ENTITY x SYSTEM \"%2\">]><a>&x;&fromDtd;</a>")
                                .arg(QUrl::fromLocalFile(dir.filePath(QStringLiteral("a.dtd"))).toString(),
                                     QUrl::fromLocalFile(dir.filePath(QStringLiteral("secret.txt"))).toString())
                                .toUtf8();
    // XML_PARSE_NOENT and XML_PARSE_DTDLOAD ask for substitution and DTD loading. The other two
    // flags only silence libxml2's reports.
    xmlDocPtr doc = xmlReadMemory(text.constData(), static_cast<int>(text.size()), nullptr, "UTF-8",
                                  XML_PARSE_NOENT | XML_PARSE_DTDLOAD | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    ASSERT_NE(doc, nullptr);
    xmlChar *content = xmlNodeGetContent(xmlDocGetRootElement(doc));
    // An empty root content means neither file's text was substituted.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(content)), QByteArray());
    xmlFree(content);
    xmlFreeDoc(doc);
}

TEST(XmlSafety, ParseOptionsAloneKeepAnInternalEntityAsItsReference)
{
    // Parsed as the program parses, without the refusal of documents that declare entities.
    const QByteArray text = "<!DOCTYPE a [<!ENTITY big \"0123456789\">]><a lang=\"&big;\">x&big;&big;<b>&big;</b></a>";
    // Without substitution, the references stay nodes in the tree.
    xmlDocPtr doc = xmlReadMemory(text.constData(), static_cast<int>(text.size()), nullptr, "UTF-8",
                                  xmlsafety::kParseOptions);
    ASSERT_NE(doc, nullptr);
    const XmlNode root(xmlDocGetRootElement(doc));
    // Two references in the root's own text and one inside b give three, so text() includes
    // descendants.
    EXPECT_EQ(root.text(), QStringLiteral("x&big;&big;&big;"));
    EXPECT_EQ(root.attribute(QStringLiteral("lang")), QStringLiteral("&big;"));
    xmlFreeDoc(doc);
}

TEST(XmlSafety, EntitiesOnlyAnotherDocumentCouldGiveAreNamedAsExternal)
{
    // (Declared entities, internal and external, are refused when a file is opened.)
    for (const QString &text : {QStringLiteral("<!DOCTYPE a [<!ENTITY % ext SYSTEM \"p.dtd\"><!ENTITY t \"T\">]><a/>"),
                                QStringLiteral("<!DOCTYPE a SYSTEM \"a.dtd\">\n<a>&ext;</a>")}) {
        XmlDocument doc;
        EXPECT_FALSE(doc.loadXML(text));
        // In both texts the name reported is "ext", the externally declared parameter entity or
        // the undeclared reference. The internal entity t in the first text is not named.
        EXPECT_EQ(doc.parseError().errorCode, kEntityRefused);
        EXPECT_EQ(doc.parseError().reason, QStringLiteral("The file refers to an external entity (\"ext\"), which is not read."));
    }
}
