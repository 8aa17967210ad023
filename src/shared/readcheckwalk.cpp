// The walk of a file's categories: each element's path looked up in the tables, and each text taken as the
// record holds it, or named as left out with what it is left out with.

#include "readcheckwalker.h"

#include "textutil.h"
#include "xmlwalk.h"

#include <QRegularExpression>
#include <algorithm>

namespace ts::readcheck {

// A null string from libxml2 gives a null QString.
QString fromXml(const xmlChar *s) { return s ? QString::fromUtf8(reinterpret_cast<const char *>(s)) : QString(); }

// Takes direct text, CDATA and entity contents; each child element counts as a space, so
// "<a>x<b/>y</a>" gives "x y", and sets *beside, also when no text stands beside it.
QString ownText(const XmlNode &element, bool *beside)
{
    QString out;
    for (xmlNodePtr c = element.raw()->children; c; c = c->next) {
        if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
            out += fromXml(c->content);
        } else if (c->type == XML_ENTITY_REF_NODE) {
            xmlChar *content = xmlNodeGetContent(c);
            out += fromXml(content);
            xmlFree(content);
        } else if (c->type == XML_ELEMENT_NODE) {
            out += QLatin1Char(' ');
            if (beside)
                *beside = true;
        }
    }
    return out.simplified();
}

bool looksLikeDate(const QString &text)
{
    // Four digits, up to two dash groups of one or two digits, then optionally T or a space and
    // anything: "1234-5-6" matches, "12-34" does not.
    static const QRegularExpression re(QStringLiteral("^\\d{4}(-\\d{1,2}){0,2}([T ].*)?$"));
    return re.match(text).hasMatch();
}

bool pathEndsWith(const QString &path, const char *rule)
{
    const QLatin1String tail(rule);
    // Matches whole segments only: "a/general/title" ends with "general/title", but "a/subtitle"
    // does not end with "title".
    return path == tail || (path.endsWith(tail) && path.at(path.size() - tail.size() - 1) == QLatin1Char('/'));
}

QString rawText(const XmlNode &element)
{
    // Unlike ownText, nothing is simplified, so line breaks survive for reading vCard lines.
    QString out;
    for (xmlNodePtr c = element.raw()->children; c; c = c->next)
        if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE)
            out += fromXml(c->content);
    return out;
}

// Namespace URI plus local name, as views into libxml2's strings; a node without a namespace gets
// an empty URI.
NameKey nameKey(const XmlNode &element)
{
    const xmlNodePtr node = element.raw();
    return {QByteArrayView(node->ns && node->ns->href ? reinterpret_cast<const char *>(node->ns->href) : ""),
            QByteArrayView(reinterpret_cast<const char *>(node->name))};
}

// The unsupported line and its nodes are carried in, so values named before this walk are not
// named again.
Walker::Walker(const HeldTexts &held, const CheckTables &tables, const QSet<const void *> &named,
               NamedLine unsupported, QSet<const void *> unsupportedNodes)
    : m_held(held), m_tables(tables), m_named(named), m_languageAttribute(tables.languageAttribute),
      m_unsupported(std::move(unsupported)), m_valuesNamed(std::move(unsupportedNodes))
{
}

// Each element kept as it stands first records its languages and other sources; then, as a
// classification, the texts it is written without are named under their parent's place.
void Walker::keptWhole(const QList<XmlNode> &elements)
{
    for (const XmlNode &element : elements) {
        keepWhole(element);
        // The text it is written without is named where it stands.
        m_category = readers::Category::Classification;
        m_categoryElement = element;
        for (const XmlNode &text : textsNotAllowed(element, m_tables)) {
            const QString place = shownUpTo(text.parent());
            m_values.add(place.isEmpty() ? section() : section() + QLatin1Char(' ') + place, text.parent().raw(),
                         nodeText(text).simplified());
        }
    }
}

// Resets the per-category marks before the walk; the deferred kept values are flushed after it,
// and std::exchange empties the list for the next category.
void Walker::category(const XmlNode &element, readers::Category category, bool read)
{
    m_category = category;
    m_categoryElement = element;
    m_read = read;
    m_repeated = {};
    m_contribution = {};
    walk(element, categoryPath(element), Held::Text, XmlNode());
    for (const KeptValue &kept : std::exchange(m_keptWithout, {}))
        keptOutsideList(kept.vocabulary, kept.value, kept.key);
}

// For held and vocabulary rules the first match in table order wins; list and contribution are
// checked against every path.
Walker::Path *Walker::pathOf(const QString &path)
{
    Path &p = m_paths.emplace_back();
    p.path = path;
    for (const HeldRule &rule : m_tables.rules)
        if (!p.held && pathEndsWith(path, rule.path))
            p.held = &rule;
    for (const VocabularyRule &rule : m_tables.vocabularies)
        if (!p.vocabulary && pathEndsWith(path, rule.path))
            p.vocabulary = &rule;
    p.list = std::any_of(m_tables.lists.begin(), m_tables.lists.end(),
                         [&path](const char *list) { return pathEndsWith(path, list); });
    p.contribution = pathEndsWith(path, m_tables.contribution);
    return &p;
}

Walker::Path *Walker::categoryPath(const XmlNode &element)
{
    // Category paths are cached by local name, child paths by namespace and name under their
    // parent, so each distinct path is matched against the tables once.
    Path *&found = m_categoryPaths[element.localName()];
    if (!found)
        found = pathOf(element.localName());
    return found;
}

Walker::Path *Walker::child(Path *parent, const XmlNode &element)
{
    Path *&found = parent->children[nameKey(element)];
    // The path text uses local names only, so two namespaces with one name get separate Paths with
    // the same rule matches.
    if (!found)
        found = pathOf(parent->path + QLatin1Char('/') + element.localName());
    return found;
}

void Walker::walk(const XmlNode &element, Path *path, Held inherited, const XmlNode &ruleElement)
{
    // The language attribute is noted before anything else, also for an element a notice names.
    noteLanguageOf(element);
    if (m_named.contains(element.raw())) {
        noteLanguages(element, path); // what a notice names is left out whole, in its languages too
        return;
    }
    // A vocabulary that is not lost is marked kept, which valueKept reads when its source is
    // reached.
    if (path->vocabulary) {
        if (valueLost(element, path, *path->vocabulary))
            return;
        m_keptVocabulary = element.raw();
    }
    Held held = inherited;
    XmlNode unit = ruleElement;
    // A held rule sets the kind and makes this element the unit; without one both come from the
    // nearest ancestor that had one.
    if (path->held) {
        held = path->held->held;
        unit = element;
    }
    if (held == Held::Source) {
        source(element);
        return;
    }
    if (held == Held::Language) {
        noteLanguage(nodeText(element));
        return;
    }
    // Own text beside child elements is stray text; otherwise a nonempty text is taken by its
    // kind.
    bool beside = false;
    if (const QString text = ownText(element, &beside); !text.isEmpty() && beside)
        stray(element, text);
    else if (!text.isEmpty())
        take(element, text, held, unit);
    const QList<XmlNode> children = element.elements();
    QHash<NameKey, int> names; // how often each name stands among the children, when there are several
    // Counted only with more than one child, since a single child cannot repeat.
    if (children.size() > 1)
        for (const XmlNode &c : children)
            ++names[nameKey(c)];
    // The marks are restored after each child, so a repeated field or contribution marks only its
    // own subtree.
    const XmlNode repeatedAbove = m_repeated;
    const XmlNode contributionAbove = m_contribution;
    for (const XmlNode &c : children) {
        Path *childPath = child(path, c);
        // A named child is walked without setting either mark.
        if (m_named.contains(c.raw())) {
            walk(c, childPath, held, unit);
            continue;
        }
        // The outermost element of several of one name that stand for a field of one value.
        if (m_repeated.isNull() && !childPath->list && names.value(nameKey(c)) > 1)
            m_repeated = c;
        // Only the outermost contribution is marked; an inner one leaves the outer mark in place.
        if (m_contribution.isNull() && childPath->contribution)
            m_contribution = c;
        walk(c, childPath, held, unit);
        m_repeated = repeatedAbove;
        m_contribution = contributionAbove;
    }
}

void Walker::take(const XmlNode &element, const QString &text, Held held, const XmlNode &unit)
{
    switch (held) {
    case Held::VCard: {
        // Read from its lines as they stand, as the readers read it: a folded line continues the one before.
        const QString name = getVCardName(nodeText(element)).simplified();
        // A name the export does not hold is lost whole; a held name has its other lines checked.
        if (!name.isEmpty() && !m_held.holds(name))
            lost(element, name);
        else if (!name.isEmpty())
            vCardDetails(element);
        return;
    }
    case Held::Duration: {
        // A duration whose key is held is kept. With no key, date-like text is treated as a date,
        // kept only when it equals the export day; anything else is lost.
        const QString key = m_tables.durationKey(text);
        if (!key.isEmpty() && m_held.durations.contains(key))
            return;
        if (key.isEmpty() && looksLikeDate(text))
            date(unit, text, false, text == m_held.exportDay);
        else
            lost(element, text);
        return;
    }
    case Held::Date:
    case Held::ExportDay:
        // When the unit's parent is a date element it is the unit, so the date and its description
        // share one DateUnit. An export day is kept only when it equals the export's day; a date
        // also when it is a held text.
        date(unit.parent().localName() == QLatin1String("date") ? unit.parent() : unit, text, false,
             text == m_held.exportDay || (held == Held::Date && m_held.texts.contains(text)));
        return;
    case Held::DateDescription:
        date(unit.parent(), text, true, m_held.texts.contains(text));
        return;
    case Held::Identifier:
        // Names it under the unit's place when the identifier part does not keep it.
        if (!keepsIdentifierPart(element, unit, text))
            m_identifiers.add(section() + QLatin1Char(' ') + shownUpTo(unit), unit.raw(), text);
        return;
    case Held::OwnText:
        // Only text missing from the row's own texts is noted; a later category of the name sends
        // it with the rest of that.
        if (const OwnText *own = ownRowOf(m_tables.ownTexts, unit); own && !isOwnText(*own, text)) {
            // In a later category of its name it is left out with the rest of that.
            if (m_read)
                m_ownTexts[own->lead].add(section() + QLatin1Char(' ') + shownUpTo(unit), unit.raw(), text);
            else
                lostWith(text);
        }
        return;
    case Held::Parts:
    case Held::Keyword: {
        // Parts must all be held, empty ones included.
        QStringList parts = text.split(QLatin1Char(','));
        // An empty part of a keyword holds nothing the file loses: it is written as an empty keyword, or, in a
        // classification, as none.
        if (held == Held::Keyword)
            parts.removeIf([](const QString &part) { return trimBlanks(part).isEmpty(); });
        // A keyword made only of blank parts is lost; a held one with a comma is noted as split.
        if ((held == Held::Keyword && parts.isEmpty()) ||
            !std::all_of(parts.begin(), parts.end(), [this](const QString &p) { return m_held.holds(p); }))
            lost(element, text);
        else if (held == Held::Keyword && text.contains(QLatin1Char(',')))
            splitKeyword(element, text);
        return;
    }
    case Held::Text:
    case Held::Source:
    case Held::Language:
        // walk handles Source and Language before calling take. A held text inside a repeated
        // field is still noted there.
        if (!m_held.texts.contains(text))
            lost(element, text);
        else
            heldInRepeat(text);
        return;
    }
}

void Walker::splitKeyword(const XmlNode &element, const QString &text)
{
    // A later category of its name is not read: its keywords are none of the export's, whatever words the export
    // holds, and are left out with the rest of it.
    if (!m_read) {
        lost(element, text);
        return;
    }
    // Each split keyword text is noted once.
    if (m_splitSeen.contains(text))
        return;
    m_splitSeen.insert(text);
    // Quoted whole, commas and all, up to the cut of values.
    QString shown = QLatin1Char('"') + beginningOf(text, kQuotedAtMost) + QLatin1Char('"');
    // A classification writes no empty keyword: what it writes of one with an empty part is said.
    if (const QStringList written = keywordsOf(text);
        m_category == readers::Category::Classification && written.size() != splitAtCommas(text).size()) {
        QStringList parts;
        for (const QString &part : written)
            parts << QLatin1Char('"') + beginningOf(part, kQuotedAtMost) + QLatin1Char('"');
        shown += QStringLiteral(" (written as %1)").arg(parts.join(QStringLiteral(", ")));
    }
    m_splitKeywords << shown;
}

void Walker::heldInRepeat(const QString &text)
{
    // Noted only in a read category, inside a repeated field, and not in a contribution without a
    // person.
    if (m_read && !m_repeated.isNull() && !withoutPerson())
        m_repeats.addWithUnit(section() + QLatin1Char(' ') + shownUpTo(m_repeated), m_repeated.raw(), text);
}

void Walker::lost(const XmlNode &element, const QString &text)
{
    // Text going with a larger left-out part is noted there; otherwise inside a vocabulary it
    // names the vocabulary, else the element.
    if (lostWith(text))
        return;
    if (const XmlNode vocabulary = vocabularyAround(element); !vocabulary.isNull())
        unsupportedValue(vocabulary, text);
    else
        m_values.add(section() + QLatin1Char(' ') + shownUpTo(element), element.raw(), text);
}

void Walker::stray(const XmlNode &element, const QString &text)
{
    // Held stray text is kept; in an unread category it goes with the category, otherwise it is
    // named at its element.
    if (m_held.texts.contains(text))
        return;
    if (!m_read)
        lostWith(text);
    else
        m_values.add(section() + QLatin1Char(' ') + shownUpTo(element), element.raw(), text);
}

bool Walker::lostWith(const QString &text)
{
    // Precedence: unread category, then contribution without a person, then repeated field. False
    // means none applies, and the caller names the text itself.
    if (!m_read)
        m_repeats.add(section(), m_categoryElement.raw(), text);
    else if (withoutPerson())
        m_withoutPersons.add(section() + QLatin1Char(' ') + shownUpTo(m_contribution), m_contribution.raw(),
                             text);
    else if (!m_repeated.isNull())
        m_repeats.add(section() + QLatin1Char(' ') + shownUpTo(m_repeated), m_repeated.raw(), text);
    else
        return false;
    return true;
}

bool Walker::withoutPerson()
{
    if (m_contribution.isNull())
        return false;
    // The answer is cached for the last contribution node, so it is worked out once per
    // contribution.
    if (m_personOf != m_contribution.raw()) {
        m_personOf = m_contribution.raw();
        m_hasPerson = hasPerson(m_contribution);
    }
    return !m_hasPerson;
}

bool Walker::hasPerson(const XmlNode &contribution) const
{
    // A person child counts only when its vCard yields a nonempty name.
    for (const XmlNode &c : contribution.elements())
        if (c.localName() == QLatin1String(m_tables.person) && !getVCardName(nodeText(c)).simplified().isEmpty())
            return true;
    return false;
}

QString Walker::pathFromCategory(const XmlNode &element) const
{
    QStringList names;
    // Local names from below the category element, prefixed with the category's local name.
    for (XmlNode e = element; !e.isNull() && e.raw() != m_categoryElement.raw(); e = e.parent())
        names.prepend(e.localName());
    return m_categoryElement.localName() + QLatin1Char('/') + names.join(QLatin1Char('/'));
}

QString Walker::shownUpTo(const XmlNode &element) const
{
    QStringList names;
    // Excludes the category element and uses name(); for the category element itself the result is
    // empty, and callers then use the section alone.
    for (XmlNode e = element; !e.isNull() && e.raw() != m_categoryElement.raw(); e = e.parent())
        names.prepend(e.name());
    return names.join(QLatin1Char('/'));
}

} // namespace ts::readcheck
