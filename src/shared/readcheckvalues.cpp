// The vocabularies of a file: their values, kept in their fields or left out, their sources, the identifiers
// written as the general one, and the lines of vCards the writers do not write.

#include "readcheckwalker.h"

#include "textutil.h"
#include "xmlwalk.h"

#include <algorithm>

namespace ts::readcheck {

bool Walker::keepsIdentifierPart(const XmlNode &element, const XmlNode &unit, const QString &text) const
{
    // Climbs from the element to the child of unit that contains it; the loop stops at null, at
    // unit itself, or one level below unit.
    XmlNode part = element;
    while (!part.isNull() && part.raw() != unit.raw() && part.parent().raw() != unit.raw())
        part = part.parent();
    // The unit itself, or an element outside it, is checked against the plain held texts; catalog
    // and entry use their own rule paths.
    if (part.isNull() || part.raw() == unit.raw())
        return m_held.texts.contains(text);
    if (part.localName() == QLatin1String("catalog"))
        return m_held.keeps("identifier/catalog", text);
    if (part.localName() == QLatin1String("entry"))
        return m_held.keeps("identifier/entry", text);
    return m_held.texts.contains(text);
}

bool Walker::isOwnText(const OwnText &own, const QString &text)
{
    // Exact, case-sensitive comparison against each listed text.
    return std::any_of(own.texts.begin(), own.texts.end(),
                       [&text](const char *t) { return text == QString::fromUtf8(t); });
}

XmlNode Walker::vocabularyAround(const XmlNode &element) const
{
    // Climbs no further than the category element; the first value element found whose parent is
    // not the category gives that parent as the vocabulary, otherwise a null node.
    for (XmlNode e = element; !e.isNull() && e.raw() != m_categoryElement.raw(); e = e.parent())
        if (e.localName() == QLatin1String("value") && e.parent().raw() != m_categoryElement.raw())
            return e.parent();
    return {};
}

void Walker::unsupportedValue(const XmlNode &vocabulary, const QString &value)
{
    // One entry per vocabulary node; m_valuesNamed starts with the nodes handed to the
    // constructor, so those are not named again.
    if (m_valuesNamed.contains(vocabulary.raw()))
        return;
    m_valuesNamed.insert(vocabulary.raw());
    m_unsupported.add(section() + QStringLiteral(": ") + vocabulary.localName(), vocabulary.raw(), value);
}

void Walker::keptOutsideList(const XmlNode &vocabulary, const QString &value, const QString &key)
{
    // keptOutsideList skips a rule path and value pair already seen, and unsupportedValue still
    // names each vocabulary node once only.
    if (m_keptOutsideList.contains(key))
        return;
    m_keptOutsideList.insert(key);
    unsupportedValue(vocabulary, value);
}

bool Walker::valueLost(const XmlNode &vocabulary, Path *path, const VocabularyRule &rule)
{
    // Returns true when the vocabulary is left out, and walk then does not descend into it. No
    // value element, or an empty first string, returns false and the vocabulary is walked as
    // usual.
    const XmlNode value = vocabulary.firstElement(QStringLiteral("value"));
    if (value.isNull())
        return false;
    const QStringList strings = valueStrings(value);
    const QString text = strings.first();
    if (text.isEmpty())
        return false;
    const bool listed = std::any_of(rule.values.begin(), rule.values.end(),
                                    [&text](const char *v) { return text == QLatin1String(v); });
    // A held value is kept. Outside classifications, in a read category, one not among the rule's
    // listed values is named as unsupported, deferred when its contribution has no person so
    // category() names it after the walk.
    if (m_held.keeps(rule.path, text)) {
        if (!listed && m_category != readers::Category::Classification && m_read) {
            const QString key = QLatin1String(rule.path) + QLatin1Char('\n') + text;
            // A contribution without a person gives its role to a person the reader keeps it with: named in the
            // order of the kept contributions, after theirs.
            if (withoutPerson())
                m_keptWithout.append({vocabulary, text, key});
            else
                keptOutsideList(vocabulary, text, key);
        }
        return false;
    }
    noteLanguages(vocabulary, path);
    // Left out whole, it is quoted string by string.
    bool withElement = false;
    // lostWith's result depends only on the walk's state, not the string, so every call here
    // returns the same.
    for (const QString &string : strings)
        withElement = lostWith(string);
    if (withElement)
        return true;
    if (!listed) {
        unsupportedValue(vocabulary, text);
        return true;
    }
    // A listed value the export does not hold is noted string by string under the vocabulary's
    // place.
    for (const QString &string : strings)
        m_repeats.add(section() + QLatin1Char(' ') + shownUpTo(vocabulary), vocabulary.raw(), string);
    return true;
}

QStringList Walker::valueStrings(const XmlNode &value) const
{
    // With the table's valueStrings set, the first langstring or string child gives the first
    // entry and the value's other texts follow, without duplicates; otherwise the one entry is the
    // value's whole text. The list always has an entry, which callers' first() relies on.
    XmlNode first;
    if (m_tables.valueStrings)
        for (const XmlNode &c : value.elements())
            if (c.localName() == QLatin1String("langstring") || c.localName() == QLatin1String("string")) {
                first = c;
                break;
            }
    if (first.isNull())
        return {nodeText(value).simplified()};
    QStringList out{nodeText(first).simplified()};
    addTexts(value, first, out);
    out.removeDuplicates();
    return out;
}

void Walker::addTexts(const XmlNode &element, const XmlNode &except, QStringList &out)
{
    // Collects each element's own text, depth first, skipping the except element's subtree; the
    // starting element's own text is included.
    if (element.raw() == except.raw())
        return;
    if (const QString text = ownText(element); !text.isEmpty())
        out << text;
    for (const XmlNode &c : element.elements())
        addTexts(c, except, out);
}

void Walker::vCardDetails(const XmlNode &vcard)
{
    // rawText keeps the direct text with its line breaks, which the vCard lines are read from.
    const QStringList details = getVCardDetails(rawText(vcard));
    if (details.isEmpty())
        return;
    // In an unread category, or inside a repeated field, each line goes with the rest of that part
    // instead.
    if (!m_read || !m_repeated.isNull()) {
        for (const QString &line : details)
            lostWith(line);
        return;
    }
    const QString place = shownUpTo(m_contribution.isNull() ? vcard.parent() : m_contribution);
    const QString name = place.isEmpty() ? section() : section() + QLatin1Char(' ') + place;
    // A line that several contributions give alike is named once for its category.
    for (const QString &line : details)
        if (const QString key = name + QLatin1Char('\n') + line; !m_vCardSeen.contains(key)) {
            m_vCardSeen.insert(key);
            m_vCardLines.addUnit(name, line);
            // Only the first kShownTexts lines are kept for quote to set the vCard quotes apart.
            if (m_vCardTexts.size() < kShownTexts)
                m_vCardTexts << line.simplified();
        }
}

void Walker::source(const XmlNode &element)
{
    // The source is what the elements inside it say; text beside them is no part of it.
    bool beside = false;
    // Text beside child elements is the slip, taken up as stray text; with a slip, the source is
    // only the children's text.
    const QString own = ownText(element, &beside);
    const QString slip = beside ? own : QString();
    const QString text = slip.isEmpty() ? nodeText(element).simplified() : textInside(element);
    const bool other = !text.isEmpty() && text != QLatin1String(m_tables.vocabularySource);
    // Returns when nothing differs from the table's source and there is no slip, or when the
    // vocabulary's value is not kept and the category is unread, inside a repeat, or in a
    // contribution without a person.
    if ((!other && slip.isEmpty()) ||
        (!valueKept(element.parent()) && (!m_read || !m_repeated.isNull() || withoutPerson())))
        return;
    if (!slip.isEmpty())
        stray(element, slip);
    if (!other)
        return;
    // Sources are counted by their text: the first sighting appends one with a count of 1, later
    // ones raise that count.
    const auto found = m_sourceIndex.constFind(text);
    if (found != m_sourceIndex.constEnd()) {
        ++m_sources[*found].values;
        return;
    }
    m_sourceIndex.insert(text, m_sources.size());
    m_sources.append({text, 1});
}

// Each child's whole text, joined with spaces, so texts of neighbouring children do not run
// together.
QString Walker::textInside(const XmlNode &element)
{
    QStringList texts;
    for (const XmlNode &c : element.elements())
        texts << nodeText(c);
    return texts.join(QLatin1Char(' ')).simplified();
}

bool Walker::valueKept(const XmlNode &vocabulary) const
{
    // m_keptVocabulary is the last vocabulary walk found not lost; any other vocabulary counts as
    // kept when its first value string is held.
    if (vocabulary.raw() == m_keptVocabulary)
        return true;
    const XmlNode value = vocabulary.firstElement(QStringLiteral("value"));
    return !value.isNull() && m_held.holds(valueStrings(value).first());
}

} // namespace ts::readcheck
