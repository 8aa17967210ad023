/*
 * Readers keep the first of an element's strings and note the rest here. Instances form a
 * per-thread stack through t_open and m_outer. firstString hands the strings that differ from the
 * first to the outermost instance, grouped by element. When that instance closes, it turns them
 * all into one text, added as a line of the open file check or else as a notice of its own.
 */
#include "leftoutstrings.h"

#include "noticelines.h"
#include "readcheck.h"
#include "readertables.h"

#include "platform/xmldocument.h"

#include <QHash>
#include <QSet>

namespace ts {

namespace {

// The innermost open instance on this thread: the constructor pushes, and the destructor pops back
// to m_outer, so instances must close in the reverse order of their opening.
thread_local LeftOutStrings *t_open = nullptr;

// How much of a string left out the notice shows, and at most when it begins as the first string does.
constexpr qsizetype kBeginningLength = 30;
constexpr qsizetype kDistinctLength = 100;

QString languageName(const QString &language)
{
    return language.isEmpty() ? QStringLiteral("no language") : language;
}

QString quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

} // namespace

QString beginningOf(const QString &text) { return beginningOf(text, kBeginningLength); }

LeftOutStrings::LeftOutStrings(Notices &notices) : m_notices(notices), m_outer(t_open) { t_open = this; }

LeftOutStrings::~LeftOutStrings()
{
    t_open = m_outer;
    // note writes only to the outermost instance, so inner ones never hold fields and only the
    // outermost can emit a notice.
    if (m_outer || m_fields.isEmpty())
        return;
    // While a file's check is open, the strings are a line of its one notice.
    const QString text = noticeText(m_fields);
    if (!ReadCheck::addLine(text))
        m_notices.append({text, QLatin1String(readers::kNoticeTitle)});
}

QString LeftOutStrings::noticeText(const QList<Field> &fields)
{
    // One string anywhere in its first string's language switches every field to the detailed
    // form.
    bool allInOtherLanguages = true;
    for (const Field &field : fields)
        for (const LeftOut &string : field.strings)
            allInOtherLanguages = allInOtherLanguages && !string.asTheFirst;

    // At most kShownTexts languages or beginnings are shown in all, then how many there were.
    qsizetype all = 0;
    // Items past kShownTexts still raise all, for the closing count, but are never built, since
    // item is a callable run only when shown.
    const auto shown = [&all](QStringList &items, auto item) {
        if (all++ < kShownTexts)
            items << item();
    };
    QStringList named;
    for (const Field &field : fields) {
        if (allInOtherLanguages) {
            QStringList languages;
            QSet<QString> seen;
            for (const LeftOut &string : field.strings)
                if (!seen.contains(string.language)) {
                    seen.insert(string.language);
                    shown(languages, [&string] { return beginningOf(string.language); });
                }
            if (!languages.isEmpty())
                named << field.element + QStringLiteral(" (") + languages.join(QStringLiteral(", ")) +
                             QLatin1Char(')');
            continue;
        }
        // One group for each language, and whether it is the first string's, in the order they are met.
        struct Group {
            const LeftOut *first;
            QStringList beginnings;
        };
        QList<Group> groups;
        QHash<QString, qsizetype> index;
        for (const LeftOut &string : field.strings) {
            // The flag leads the key because a field gathers strings from several calls with
            // different first strings: es under a first string in es keys as 1es, and under one in
            // en as 0es.
            const QString key = (string.asTheFirst ? QLatin1Char('1') : QLatin1Char('0')) + string.language;
            auto found = index.constFind(key);
            if (found == index.constEnd()) {
                found = index.insert(key, groups.size());
                groups.append(Group{&string, {}});
            }
            shown(groups[*found].beginnings, [&string] {
                return quoted(distinctQuote(string.text, {string.first}, kBeginningLength, kDistinctLength));
            });
        }
        // A group met only after the cap was reached has no beginnings and is left out of the
        // notice.
        for (const Group &group : groups)
            if (!group.beginnings.isEmpty())
                named << field.element + QStringLiteral(" (") + beginningOf(group.first->language) +
                             (group.first->asTheFirst ? QStringLiteral(", as the first string): ")
                                                      : QStringLiteral(", unlike the first string): ")) +
                             group.beginnings.join(QStringLiteral(", "));
    }
    QString text = QLatin1String(allInOtherLanguages ? readers::kLeftOutStrings : readers::kLeftOutStringsAnyLanguage) +
                   named.join(QStringLiteral("; "));
    if (all > kShownTexts)
        text += QStringLiteral(", ") + inAll(all);
    return text;
}

void LeftOutStrings::note(const QString &element, const QList<LeftOut> &strings)
{
    // Walking to the outermost keeps one notice per file, however many readers nest inside it.
    LeftOutStrings *outermost = this;
    while (outermost->m_outer)
        outermost = outermost->m_outer;
    for (Field &field : outermost->m_fields) {
        if (field.element == element) {
            field.strings << strings;
            return;
        }
    }
    outermost->m_fields.append({element, strings});
}

QString LeftOutStrings::firstString(const QString &element, const QList<XmlNode> &strings,
                                    QString (*languageOf)(const XmlNode &), QString (*textOf)(const XmlNode &))
{
    // A single string leaves nothing out, and with no instance open nothing is noted; the first
    // text is returned either way.
    if (strings.size() > 1 && t_open) {
        // Language codes are compared without regard to case ("en-GB" and "en-gb" are one language).
        const QString first = languageOf(strings.first());
        // simplified collapses whitespace, so strings that differ only in spacing count as the
        // same: "a  b" and "a\nb" both become "a b".
        const QString firstText = textOf(strings.first()).simplified();
        QList<LeftOut> leftOut;
        for (qsizetype i = 1; i < strings.size(); ++i) {
            // A string that says what the first one says loses nothing.
            const QString text = textOf(strings.at(i));
            if (text.simplified() == firstText)
                continue;
            const QString language = languageOf(strings.at(i));
            ReadCheck::named(strings.at(i));
            // The text is kept as read for the notice to quote; asTheFirst compares the raw codes,
            // so two strings without a language count as sharing one.
            leftOut.append({languageName(language), text, language.compare(first, Qt::CaseInsensitive) == 0,
                            firstText});
        }
        if (!leftOut.isEmpty())
            t_open->note(element, leftOut);
    }
    return strings.isEmpty() ? QString() : textOf(strings.first());
}

} // namespace ts
