// The readers of the rights, relation, annotation and classification categories.

#include "reader12.h"
#include "readerwalk.h"
#include "vocab12.h"

#include "shared/taxonpaths.h"
#include "shared/textutil.h"

namespace ts {

using namespace reader12;

void parseRights(const XmlNode &rights, Record12 &record, Notices &notices)
{
    Walk walk(rights, Category::Rights, record, notices);
    walk.run([&](const XmlNode &c) {
        // The member pointer picks which of the two flags the shared vocabulary call sets.
        bool Record12::*yes = nullptr;
        if (walk.is(c, "cost"))
            yes = &Record12::feesYes;
        else if (walk.is(c, "copyrightandotherrestrictions"))
            yes = &Record12::copyrightYes;
        else
            return false;
        // The comparison is exact and case-sensitive: "yes" sets the flag, while "no", "Yes" or
        // any other value clears it.
        forVocabulary(
            walk, c, [&](const QString &v) { record.*yes = v == QLatin1String("yes"); },
            [&](const XmlNode &part) { walk.unsupported(part); });
        return true;
    });
}

void parseRelation(const XmlNode &relation, Record12 &record, Notices &notices)
{
    Walk walk(relation, Category::Relation, record, notices);
    // relationText outlives each kind element. A kind without a phrase is reported, if not empty,
    // and leaves relationText as it was, the last known phrase or empty, which is then stored all
    // the same.
    QString relationText;
    walk.run([&](const XmlNode &c) {
        if (walk.is(c, "kind")) {
            forVocabulary(
                walk, c,
                [&](const QString &kind) {
                    if (const char *text = relationPhrase12(kind))
                        relationText = QLatin1String(text);
                    else if (!kind.isEmpty())
                        walk.unsupportedValue(c, QStringLiteral("kind"), kind);
                    record.relationshipCombo = relationText;
                },
                [&](const XmlNode &part) { walk.unsupported(part); });
        } else if (walk.is(c, "resource")) {
            // Only the description of a resource is read, the last one winning; every other part
            // is reported.
            for (const XmlNode &part : childNodes(c)) {
                if (walk.is(part, "description"))
                    record.otherResourceText = walk.stringText(part);
                else
                    walk.unsupported(part);
            }
        } else {
            return false;
        }
        return true;
    });
}

void parseAnnotation(const XmlNode &annotation, Record12 &record, Notices &notices)
{
    Walk walk(annotation, Category::Annotation, record, notices);
    walk.run([&](const XmlNode &c) {
        if (!walk.is(c, "person"))
            return false;
        const QList<XmlNode> children = childNodes(c);
        // The vCard must be the first child of person; otherwise the whole person is reported and
        // authorText is left as it was.
        if (children.isEmpty() || !walk.is(children.first(), "vcard")) {
            walk.unsupported(c);
            return true;
        }
        // The name is the value of the FN: line, or without one of the ORG: line; a vCard with neither
        // names nobody.
        const QString vcard = nodeText(children.first());
        const QString lower = vcard.toLower();
        if (lower.contains(QLatin1String("fn:")) || lower.contains(QLatin1String("org:")))
            record.authorText = getVCardName(vcard);
        return true;
    });
}

void parseClassification(const XmlNode &classification, Record12 &record, Notices &notices,
                         QList<TaxonPathRead> *paths)
{
    Walk walk(classification, Category::Classification, record, notices);
    // Keywords gather into classificationKeywordsText joined by commas, as in the general reader.
    JoinedText keywords(record.classificationKeywordsText, QStringLiteral(","));
    walk.run([&](const XmlNode &c) {
        if (walk.is(c, "purpose")) {
            forVocabulary(
                walk, c, [&](const QString &v) { record.classificationCombo = v; },
                [&](const XmlNode &part) { walk.unsupported(part); });
        } else if (walk.is(c, "keyword")) {
            keywords.add(walk.stringText(c));
        } else if (walk.is(c, "taxonpath")) {
            // One TaxonPathRead is built per taxonpath element, whether or not the caller wants
            // paths.
            TaxonPathRead path;
            for (const XmlNode &part : childNodes(c)) {
                if (walk.is(part, "source")) {
                    // Every taxonpath's source replaces txtTaxonSource, so the field keeps the
                    // last one read.
                    record.txtTaxonSource = walk.stringText(part);
                    path.source = part;
                    path.sourceText = record.txtTaxonSource;
                } else if (walk.is(part, "taxon")) {
                    // Each id goes with the entry of its own taxon; a taxon that lacks one is listed with
                    // the part it has. A taxon nested in a taxon, the next step of the path, is not read: the
                    // check of what the fields do not hold quotes it.
                    QString id;
                    QString entry;
                    // The id is read as plain text and the entry as its first language-tagged
                    // string; a later id or entry in the same taxon replaces an earlier one.
                    for (const XmlNode &value : childNodes(part)) {
                        if (walk.is(value, "id"))
                            id = childText(value, 0);
                        else if (walk.is(value, "entry"))
                            entry = walk.firstStringText(value);
                        else if (!walk.is(value, "taxon"))
                            walk.unsupported(value);
                    }
                    // A taxon with neither id nor entry adds nothing and gives no notice, for
                    // example one holding only a nested taxon.
                    if (id.isEmpty() && entry.isEmpty())
                        continue;
                    // The item joins id and entry with a comma: id "A1" with no entry gives "A1,",
                    // and entry "Maths" without an id gives ",Maths".
                    const QString item = id + QLatin1Char(',') + entry;
                    record.lstTaxon.append(item);
                    path.taxa.append({item, taxonQuote(id, entry)});
                } else {
                    walk.unsupported(part);
                }
            }
            // A path is listed even when it has no source or taxa.
            if (paths)
                paths->append(path);
        } else {
            return false;
        }
        return true;
    });
}

} // namespace ts
