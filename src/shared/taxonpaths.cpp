/*
 * Names what an Update writes of the taxon paths read otherwise than they stood. Each path's taxa
 * are first filtered against the taxa the Update still lists. A path with more than one of them
 * left is named as split. Its remaining taxa are grouped as moved when its source differs from the
 * shown one. Both kinds go on lines of the open check.
 */
#include "taxonpaths.h"

#include "noticelines.h"
#include "readcheck.h"
#include "readertables.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace ts {

namespace {

// Quotes a text cut to its first 100 characters.
QString quoted(const QString &text) { return QLatin1Char('"') + beginningOf(text, 100) + QLatin1Char('"'); }

} // namespace

QString taxonQuote(const QString &id, const QString &entry) { return entry.isEmpty() ? id : entry; }

void nameReshapedTaxonPaths(const QList<TaxonPathRead> &paths, const QString &shownSource,
                            const TaxonPathsWritten &written)
{
    // In a minimum category no path is written, so nothing is split or moved.
    if (!written.written)
        return;
    // Each taxon still listed is written once: one listed twice stands for two taxa read, in their order.
    QHash<QString, int> listed;
    if (written.taxa)
        for (const QString &item : *written.taxa)
            ++listed[item];
    // Without a list, every taxon read counts as still listed. Otherwise each listed item is used
    // up by one taxon: with "a" listed once, a second taxon "a" is not kept.
    const auto stillListed = [&](const TaxonPathRead::Taxon &taxon) {
        if (!written.taxa)
            return true;
        int &left = listed[taxon.item];
        if (left == 0)
            return false;
        --left;
        return true;
    };
    QStringList split;
    // The taxa moved, by the source they stood under, in the order the sources come.
    QList<std::pair<QString, QStringList>> moved;
    for (const TaxonPathRead &path : paths) {
        QStringList quotes;
        for (const TaxonPathRead::Taxon &taxon : path.taxa)
            if (stillListed(taxon))
                quotes << quoted(taxon.quote);
        if (quotes.size() > 1)
            split << QStringLiteral("%1 to %2 (%3 taxa)").arg(quotes.first(), quotes.last()).arg(quotes.size());
        const QString source = path.sourceText.simplified();
        // Sources are compared with whitespace simplified, so a source that differs only in
        // spacing is not taken as moved.
        if (quotes.isEmpty() || source == shownSource.simplified())
            continue;
        // The source is named on this line, so the check does not name it again.
        ReadCheck::named(path.source);
        const auto same = std::find_if(moved.begin(), moved.end(), [&](const auto &m) { return m.first == source; });
        if (same == moved.end())
            moved.append({source, quotes});
        else
            same->second << quotes;
    }
    if (!split.isEmpty())
        ReadCheck::addLine(QLatin1String(readers::kSplitTaxonPaths) + boundedList(split).join(QStringLiteral(", ")));
    QStringList movedTexts;
    for (const auto &[source, quotes] : moved)
        movedTexts << boundedList(quotes).join(QStringLiteral(", ")) + QStringLiteral(" (from ") +
                          (source.isEmpty() ? QStringLiteral("no source") : quoted(source)) + QLatin1Char(')');
    if (!movedTexts.isEmpty())
        ReadCheck::addLine(QLatin1String(readers::kMovedTaxa) + movedTexts.join(QStringLiteral("; ")));
}

} // namespace ts
