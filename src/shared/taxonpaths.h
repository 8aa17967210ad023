#pragma once
// The taxon paths of a classification as an Update writes them from its fields, beside the paths of the
// classification it rewrites. The fields hold one source and a list of taxa: an Update writes a path for each
// taxon listed, each under that source, and none in a minimum category. A stored path of several taxa is so
// split, and taxa of a path whose source the fields do not show are moved under the one they show: the check
// of the classification read back names both, quoting the taxa.

#include "readcheck.h"

#include "platform/xmldocument.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace ts {

// What an Update writes of the taxon paths.
struct TaxonPathsWritten {
    bool written = true; // false in a minimum category: no path at all
    // The taxa listed when the Update writes ("id,entry"); none: those the classification read back lists.
    std::optional<QStringList> taxa;
    // Where the fields do not show the classification it rewrites, what they hold, which is all it keeps of it;
    // none where they show it, whatever they cannot hold of it being what it leaves out.
    std::optional<HeldTexts> fields;
};

// A taxon path as a reader read it: its source, and each taxon it listed, by its list item and by the text
// that quotes it (its entry, or its id where it has none).
struct TaxonPathRead {
    XmlNode source; // null when the path has none
    QString sourceText;
    struct Taxon {
        QString item;
        QString quote;
    };
    QList<Taxon> taxa;
};

// The record, its classification as an Update writes it: without taxon paths, where it writes none.
template <class Record>
Record asWritten(Record record, const TaxonPathsWritten &written)
{
    if (!written.written) {
        record.lstTaxon.clear();
        record.txtTaxonSource.clear();
    }
    return record;
}

// What an Update keeps of a classification read back into the record, as `held` gives what a record holds: the
// fields' own texts where they do not show it, otherwise the record as the Update writes it.
template <class Record>
HeldTexts heldAsWritten(const Record &record, const TaxonPathsWritten &written, HeldTexts (*held)(const Record &))
{
    return written.fields ? *written.fields : held(asWritten(record, written));
}

// The quote of a taxon read: its entry, or its id where it has none.
QString taxonQuote(const QString &id, const QString &entry);

// Names, on lines of the open check (ReadCheck::addLine), each path read that the Update writes as several, and
// the taxa it writes under the source the fields show (that of the last path) which stood under another; that
// other source is named there, and not again by the check. Taxa no longer listed are written nowhere and named
// nowhere: the user took them out.
void nameReshapedTaxonPaths(const QList<TaxonPathRead> &paths, const QString &shownSource,
                            const TaxonPathsWritten &written);

} // namespace ts
