// The lines of the one notice: what the walk gathered, by kind, each text quoted so that it is told from the
// kept ones; and the dates, gathered with their descriptions.

#include "readcheckwalker.h"

#include "leftoutstrings.h"
#include "xmlwalk.h"

#include <algorithm>

namespace ts::readcheck {

// Builds the notice in a fixed order: left-out records, unsupported values, the given lines, then
// each gathered kind, the languages, the dates, and the writers' own texts last. A kind adds a
// line only when it gathered something, so an export that loses nothing gets only the given lines.
QStringList Walker::lines(const QStringList &given, const QStringList &otherRecords) const
{
    QStringList out;
    if (!otherRecords.isEmpty())
        out << leftOutRecordsLine(otherRecords);
    if (!m_unsupported.isEmpty())
        out << m_unsupported.text(QLatin1String(readers::kUnsupportedValue), QStringLiteral(" "), kQuotedAtMost);
    out << given;
    // A quote that tells the text from a kept one that begins alike.
    const NamedLine::Quote distinct = [this](const QStringList &texts) { return quote(texts); };
    // Skips an empty NamedLine, so no lead is written without texts after it.
    const auto add = [&](const NamedLine &line, const char *lead) {
        if (!line.isEmpty())
            out << line.text(QLatin1String(lead), QStringLiteral(": "), kQuoted, distinct);
    };
    add(m_repeats, readers::kLeftOutRepeats);
    add(m_withoutPersons, readers::kLeftOutContributions);
    // A vCard line is quoted long enough to be told from the other lines it is shown with as well.
    const NamedLine::Quote apart = [this](const QStringList &texts) { return quote(texts, m_vCardTexts); };
    // The vCard texts are passed as others, so each line's quote runs long enough to differ from
    // the vCard lines shown with it.
    if (!m_vCardLines.isEmpty())
        out << m_vCardLines.text(QLatin1String(readers::kLeftOutVCardLines), QStringLiteral(": "), 30, apart);
    add(m_identifiers, readers::kLeftOutIdentifiers);
    add(m_values, readers::kLeftOutValues);
    if (!m_splitKeywords.isEmpty())
        out << QLatin1String(readers::kSplitKeywords) + boundedList(m_splitKeywords).join(QStringLiteral(", "));
    if (!m_sources.isEmpty()) {
        QStringList sources;
        for (const Source &source : m_sources)
            sources << QStringLiteral("\"%1\" (%2 value%3)")
                           .arg(beginningOf(source.text), QString::number(source.values),
                                source.values == 1 ? QString() : QStringLiteral("s"));
        out << QLatin1String(m_otherSourceKept ? readers::kLeftOutSourcesBesideClassifications
                                               : readers::kLeftOutSources) +
                   boundedList(sources).join(QStringLiteral(", "));
    }
    if (!m_languages.isEmpty()) {
        // noteLanguage appends while the list holds up to kShownTexts, so it can hold one more;
        // mid trims it back. The count of all distinct codes seen is added only when there were
        // more than were shown.
        QStringList languages = m_languages.mid(0, kShownTexts);
        if (m_languagesSeen.size() > kShownTexts)
            languages << inAll(m_languagesSeen.size());
        // An x-none among the kept languages does not count. With no other kept language the plain
        // lead is used; otherwise the lead depends on whether a noted code is also one of the kept
        // ones.
        const bool othersKept = std::any_of(m_keptLanguages.begin(), m_keptLanguages.end(),
                                            [](const QString &l) { return l != QLatin1String("x-none"); });
        const char *lead = !othersKept                ? readers::kLeftOutLanguages
                           : m_keptWholeLanguageNamed ? readers::kLeftOutLanguagesElsewhere
                                                      : readers::kLeftOutLanguagesBesideClassifications;
        out << QLatin1String(lead) + languages.join(QStringLiteral(", "));
    }
    NamedLine dates;
    QSet<QString> seen;
    // Dates the writers write themselves are skipped. A lost date shows its beginning, or the
    // quoted description when the date is empty; a lost description alone shows the quoted
    // description. A unit where neither was lost leaves shown empty and is skipped.
    for (const DateUnit &d : m_dates) {
        if (isOwn(d))
            continue;
        QString shown;
        if (d.dateLost || (d.date.isEmpty() && d.descriptionLost))
            shown = d.date.isEmpty() ? quotedDistinct(d.description) : beginningOf(d.date);
        else if (d.descriptionLost)
            shown = quotedDistinct(d.description);
        // The key joins the unit's name and the shown text, so the same text under the same name
        // appears once, while the same text under two names appears twice.
        if (const QString key = d.name + QLatin1Char('\n') + shown; !shown.isEmpty() && !seen.contains(key)) {
            seen.insert(key);
            dates.addUnit(d.name, shown, false);
        }
    }
    if (!dates.isEmpty())
        out << dates.text(QLatin1String(readers::kLeftOutDates));
    // The texts in place of which the writers write their own, a line for each lead of the tables.
    QList<const char *> leads;
    // Several table rows can share one lead; each lead gets one line, in the order it first
    // appears in the tables.
    for (const OwnText &own : m_tables.ownTexts)
        if (!leads.contains(own.lead)) {
            leads << own.lead;
            if (const auto line = m_ownTexts.constFind(own.lead); line != m_ownTexts.constEnd())
                add(*line, own.lead);
        }
    return out;
}

QString Walker::quote(const QStringList &texts, const QStringList &others) const
{
    // m_keptByBeginning is filled on the first call only, grouping every held text by its
    // beginning; later calls reuse it.
    if (m_keptByBeginning.isEmpty())
        for (const QString &kept : m_held.texts)
            m_keptByBeginning[beginningOf(kept)] << kept;
    const QString line = texts.join(QLatin1Char(' ')).simplified();
    qsizetype shortest = kQuoted;
    qsizetype at = 0;
    // With several texts, a part that is held on its own pushes the quote past its end. Example:
    // parts "Smith" (held) then "Jones" give at 0 and shortest max(kQuoted, 5); a held second part
    // of 5 characters would start at 6 and give at least 11.
    for (const QString &text : texts) {
        const QString part = text.simplified();
        if (texts.size() > 1 && m_held.texts.contains(part))
            shortest = std::max(shortest, at + part.size());
        at += part.size() + 1;
    }
    // The quote is set apart from held texts with the same beginning and from the others, leaving
    // out the line itself; its length starts at shortest, capped at kQuotedAtMost.
    QStringList apart = m_keptByBeginning.value(beginningOf(line));
    for (const QString &other : others)
        if (other != line)
            apart << other;
    return distinctQuote(line, apart, std::min(shortest, kQuotedAtMost), kQuotedAtMost);
}

void Walker::date(const XmlNode &unit, const QString &text, bool description, bool kept)
{
    // Each unit node gets one DateUnit, found through m_dateIndex; the first call creates it with
    // its own-date row and its name, the section plus the place when there is one.
    qsizetype at = m_dateIndex.value(unit.raw(), -1);
    if (at < 0) {
        at = m_dates.size();
        m_dateIndex.insert(unit.raw(), at);
        const QString place = shownUpTo(unit);
        m_dates.append({unit.raw(), ownRowOf(m_tables.ownDates, unit),
                        place.isEmpty() ? section() : section() + QLatin1Char(' ') + place, {}, {}});
    }
    // A later call for the same part of the same unit replaces the earlier text and lost flag.
    DateUnit *found = &m_dates[at];
    if (description) {
        found->description = text;
        found->descriptionLost = !kept;
    } else {
        found->date = text;
        found->dateLost = !kept;
    }
}

bool Walker::isOwn(const DateUnit &d) const
{
    // A unit is the writers' own only if its description equals the row's description, a null one
    // counting as empty.
    if (!d.own || d.description != QLatin1String(d.own->description ? d.own->description : ""))
        return false;
    const QStringList parts = d.date.split(QLatin1Char('-'));
    if (parts.size() != 3)
        return false;
    // The date must be three dash-separated numbers forming a valid day that dayText writes back
    // unchanged; a month of 13 gives an invalid QDate and so false.
    const QDate day(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
    return day.isValid() && m_tables.dayText(day) == d.date;
}

} // namespace ts::readcheck
