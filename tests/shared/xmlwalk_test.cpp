#include "support/testmain.h"

#include "platform/xmldocument.h"
#include "shared/xmlwalk.h"

using namespace ts;

// A classification on its own keeps each of its elements in the namespace it stood in: the record's own, under
// whatever prefix, takes the classification's; another default namespace is declared where the classification
// has a prefix; a prefix declared again for another namespace keeps that one.
TEST(StandaloneXml, EveryElementKeepsItsNamespace)
{
    const QString lom = QStringLiteral("http://ltsc.ieee.org/xsd/LOM");
    const struct {
        QString record;
        QString standalone;
    } rows[] = {
        {"<lom xmlns=\"%1\" xmlns:lom=\"%1\"><classification><lom:taxonPath><lom:source/></lom:taxonPath>"
         "<taxonPath/></classification></lom>",
         "<classification><taxonPath><source/></taxonPath><taxonPath/></classification>"},
        {"<lom xmlns=\"%1\" xmlns:lom=\"%1\"><lom:classification><taxonPath/><lom:taxonPath/></lom:classification>"
         "</lom>",
         "<lom:classification xmlns:lom=\"%1\"><lom:taxonPath/><lom:taxonPath/></lom:classification>"},
        {"<x xmlns=\"urn:x\" xmlns:lom=\"%1\"><lom:classification><ext/></lom:classification></x>",
         "<lom:classification xmlns:lom=\"%1\" xmlns=\"urn:x\"><ext/></lom:classification>"},
        {"<lom xmlns:l=\"%1\" xmlns:m=\"%1\"><l:classification><l:a xmlns:l=\"urn:x\"><m:b/></l:a>"
         "</l:classification></lom>",
         "<l:classification xmlns:l=\"%1\" xmlns:m=\"%1\"><l:a xmlns:l=\"urn:x\"><m:b/></l:a></l:classification>"},
    };
    for (const auto &row : rows) {
        const QString record = QString(row.record).replace(QStringLiteral("%1"), lom);
        SCOPED_TRACE(record.toStdString());
        XmlDocument document;
        ASSERT_TRUE(document.loadXML(record));
        XmlNode classification = document.documentElement().elements().first();
        EXPECT_EQ(standaloneXml(classification).toStdString(),
                  QString(row.standalone).replace(QStringLiteral("%1"), lom).toStdString());
        // The record itself is as it was.
        EXPECT_EQ(document.documentElement().xml(), record);
    }
}
