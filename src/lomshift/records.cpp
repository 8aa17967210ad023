#include "records.h"

#include "platform/xmldocument.h"
#include "shared/metadatarecord.h"
#include "shared/readcheck.h"

#include <QByteArrayView>

#include <libxml/tree.h>

namespace ts::lomshift {

namespace {

// Every element from `top` down, `top` first, each before the elements inside it.
template <typename Visit>
void forEachElement(xmlNode *top, Visit visit)
{
    for (xmlNode *e = top; e;) {
        visit(e);
        if (xmlNode *child = xmlFirstElementChild(e)) {
            e = child;
            continue;
        }
        while (e != top && !xmlNextElementSibling(e))
            e = e->parent;
        e = e == top ? nullptr : xmlNextElementSibling(e);
    }
}

// A record whose namespace is written wrong is converted as the IMS Meta-Data 1.2 record the editor reads it
// as: in the document the stylesheet reads, what the record holds of that namespace is in the binding's. A
// declaration of it inside the record names the binding's namespace; one from around the record, which the
// rest of the document may use (a manifest's own), is hidden inside it by one of the binding's namespace
// under the same prefix.
void moveIntoImsMd(xmlNode *top, const QByteArray &written)
{
    const auto *imsMd = reinterpret_cast<const xmlChar *>(kImsMd12Namespace);
    const auto isWritten = [&written](const xmlNs *ns) {
        return ns && ns->href && written == reinterpret_cast<const char *>(ns->href);
    };
    const auto hiding = [&](const xmlNs *around) {
        for (xmlNs *ns = top->nsDef; ns; ns = ns->next)
            if (xmlStrEqual(ns->prefix, around->prefix))
                return ns;
        return xmlNewNs(top, imsMd, around->prefix);
    };
    // Each element after the ones around it: a declaration it can use from inside the record names the
    // binding's namespace by then.
    forEachElement(top, [&](xmlNode *e) {
        for (xmlNs *ns = e->nsDef; ns; ns = ns->next)
            if (isWritten(ns)) {
                xmlFree(const_cast<xmlChar *>(ns->href));
                ns->href = xmlStrdup(imsMd);
            }
        if (isWritten(e->ns))
            e->ns = hiding(e->ns);
        for (xmlAttr *a = e->properties; a; a = a->next)
            if (isWritten(a->ns))
                a->ns = hiding(a->ns);
    });
}

// The element's place by the positions of it and the elements around it among their element siblings, which
// names it whatever its namespaces and prefixes.
QByteArray elementPath(const xmlNode *element)
{
    QByteArray path;
    for (const xmlNode *e = element; e && e->type == XML_ELEMENT_NODE; e = e->parent) {
        int position = 1;
        for (const xmlNode *s = e->prev; s; s = s->prev)
            position += s->type == XML_ELEMENT_NODE ? 1 : 0;
        path.prepend("/*[" + QByteArray::number(position) + ']');
    }
    return path;
}

// The document written out, in which a file names the mark of SCORM 2004, or an empty text where it cannot name
// it. Written out, the document holds what its text holds, piece by piece, but for its character references,
// written as the characters they stand for: a text that holds neither the mark nor a character reference does
// not name the mark written out either, and is spared the writing. A document without a record is told by the
// whole of its text as written out.
QString writtenForMark(const XmlDocument &source, const MetadataRecord &record, QStringView text)
{
    const bool mayMention = record.isNull() || text.contains(QLatin1String("SCORM_CAM_v1.3")) ||
                            text.contains(QLatin1String("&#"));
    return mayMention ? source.xml() : QString();
}

} // namespace

TakenRecord takeMetadataRecord(XmlDocument &source, QStringView text)
{
    TakenRecord taken;
    // A manifest holds records of its own, which only its conversion places in a SCORM 2004 manifest.
    const xmlNode *root = xmlDocGetRootElement(source.raw());
    if (root && xmlStrEqual(root->name, BAD_CAST "manifest")) {
        taken.manifest = true;
        return taken;
    }
    // A record that the editor opens as SCORM 2004 (told by the record it reads, as every program tells it) is
    // no record to convert; where its namespace does not tell its binding, that is said as the editor says it.
    const MetadataRecord record = findRecord(source);
    if (isScorm2004File(writtenForMark(source, record, text), record)) {
        const QString line = unknownNamespaceLine(record, true);
        taken.failure = QStringLiteral("It is not a SCORM 1.2 metadata record.") +
                        (line.isEmpty() ? QString() : QLatin1Char(' ') + line);
        return taken;
    }
    // Without a record the stylesheet would write an empty one, which must never replace the user's file.
    if (record.isNull()) {
        taken.failure = QStringLiteral("It holds no general element of a metadata record.");
        return taken;
    }
    // A record whose namespace does not tell its binding is converted as the editor reads it, and said as it
    // says so.
    // The file's other records are named as the editors name them, who read the first one alone (and find
    // them by the record's namespace as the file writes it).
    const QStringList others = otherRecordPlaces(record);
    for (const XmlNode &other : otherRecords(record))
        taken.otherRecords.insert(other.raw());
    if (const QString line = unknownNamespaceLine(record); !line.isEmpty()) {
        taken.readLines << line;
        moveIntoImsMd(record.element.raw(), record.ns());
    }
    if (!others.isEmpty())
        taken.readLines << leftOutRecordsLine(others);
    taken.path = elementPath(record.element.raw());
    return taken;
}

TakenRecord takeInlineRecords(XmlDocument &source)
{
    TakenRecord taken;
    xmlNode *root = xmlDocGetRootElement(source.raw());
    bool refused = false;
    // The lines said, looked up rather than searched for: a manifest may hold as many records as resources.
    QSet<QString> named;
    forEachElement(root, [&](xmlNode *e) {
        if (refused || !e->parent || e->parent->type != XML_ELEMENT_NODE ||
            QByteArrayView(reinterpret_cast<const char *>(e->parent->name)) != "metadata")
            return;
        const MetadataRecord record = recordAt(e);
        if (record.isNull() || record.knownNamespace())
            return;
        const QString line = unknownNamespaceLine(record);
        if (isScorm2004Record(record)) {
            taken.failure =
                QStringLiteral("Its metadata record in %1 cannot be converted. %2").arg(recordPlace(record), line);
            refused = true;
            return;
        }
        moveIntoImsMd(e, record.ns());
        // Records of the same namespace are named once.
        if (!named.contains(line)) {
            named.insert(line);
            taken.readLines << line;
        }
    });
    if (refused)
        taken.readLines.clear();
    return taken;
}

} // namespace ts::lomshift
