/*
 * Holds the read check's state: a thread-local chain of open ReadCheck objects, of which only the
 * outermost gathers what the readers name, and the HeldTexts sets that the file's texts are
 * compared with. While readers run they call the static members (named, unsupportedValue,
 * noValueElement, notice, addLine). Each of these hands its work to the outermost open check, or,
 * when none is open, appends a notice of its own at once. report, called afterwards on a check,
 * walks the categories given with a readcheck::Walker over the outermost check's gathered state.
 * It then appends the counter's notice and one joined notice of lines, the latter only while no
 * Quiet is open.
 */
#include "readcheck.h"

#include "readcheckwalker.h"
#include "textutil.h"

#include "platform/xmldocument.h"

#include <algorithm>
#include <functional>

namespace ts {

namespace {

// The innermost open check on this thread; each check keeps the one that was open before it,
// making a stack.
thread_local ReadCheck *t_open = nullptr;

} // namespace

void HeldTexts::add(const QString &text)
{
    // simplified() trims and folds inner blank runs into one space, so " a\n b " and "a b" are the
    // same text; a blank text is not stored.
    const QString line = text.simplified();
    if (!line.isEmpty())
        texts.insert(line);
}

void HeldTexts::addAll(const QStringList &list)
{
    for (const QString &text : list)
        add(text);
}

void HeldTexts::addParts(const QString &text, QChar separator)
{
    // With ';' as separator, "a; b" adds "a; b", "a" and "b".
    add(text);
    addAll(text.split(separator));
}

bool HeldTexts::holds(const QString &text) const { return texts.contains(text.simplified()); }

QString HeldTexts::durationKey(const QStringList &parts)
{
    QStringList numbers;
    for (const QString &part : parts) {
        const QString trimmed = part.trimmed();
        bool ok = false;
        // An empty part counts as 0, and a number is rewritten by QString::number: "01", "30",
        // "00" give "1:30:0", and "1.50" gives "1.5". A part that is no number stays trimmed as it
        // is.
        const double value = trimmed.isEmpty() ? 0 : trimmed.toDouble(&ok);
        numbers << (trimmed.isEmpty() || ok ? QString::number(value) : trimmed);
    }
    return numbers.join(QLatin1Char(':'));
}

void HeldTexts::keep(const char *vocabulary, const QString &value) { keepAll(vocabulary, {value}); }

void HeldTexts::keepAll(const char *vocabulary, const QStringList &values)
{
    // operator[] creates the vocabulary's set even when every value is blank, so keeps() then
    // checks that set rather than falling back to holds().
    QSet<QString> &kept = vocabularies[QLatin1String(vocabulary)];
    for (const QString &value : values)
        if (const QString line = value.simplified(); !line.isEmpty())
            kept.insert(line);
}

void HeldTexts::keepRoles(const char *vocabulary, const QStringList &contributors)
{
    QStringList roles;
    // The role is the text after the last comma: "Lee, Ann,author" gives "author"; an item without
    // a comma gives the whole item.
    for (const QString &item : contributors)
        roles << item.section(QLatin1Char(','), -1);
    keepAll(vocabulary, roles);
}

bool HeldTexts::keeps(const char *vocabulary, const QString &value) const
{
    const auto found = vocabularies.constFind(QLatin1String(vocabulary));
    // A vocabulary that was never kept falls back to any text the record holds.
    return found == vocabularies.constEnd() ? holds(value) : found->contains(value.simplified());
}

// The constructor pushes and the destructor pops, so checks must close in the reverse order of
// opening for t_open to stay right.
ReadCheck::ReadCheck() : m_outer(t_open) { t_open = this; }

ReadCheck::~ReadCheck() { t_open = m_outer; }

ReadCheck *ReadCheck::outermost()
{
    ReadCheck *out = t_open;
    while (out && out->m_outer)
        out = out->m_outer;
    return out;
}

QList<XmlNode> ReadCheck::fileCategories(const XmlNode &record, const XmlNode &general)
{
    // A record that is its own general element is walked as that one element; otherwise every
    // child element is walked except a classification.
    if (record.raw() == general.raw())
        return {general};
    QList<XmlNode> out;
    for (const XmlNode &c : record.elements())
        if (c.localName() != QLatin1String("classification"))
            out << c;
    return out;
}

void ReadCheck::named(const XmlNode &node)
{
    // With no check open, naming a node does nothing.
    if (ReadCheck *check = outermost(); check && !node.isNull())
        check->m_named.insert(node.raw());
}

void ReadCheck::unsupportedValue(const XmlNode &node, readers::Category category, const QString &element,
                                 const QString &value, Notices &notices)
{
    const QString name = readers::sectionName(category) + QStringLiteral(": ") + element;
    ReadCheck *check = outermost();
    // With no check open, the value is reported at once: the unsupported-value lead, "Section:
    // element", then the value in quotes when there is one.
    if (!check) {
        notices.append({QLatin1String(readers::kUnsupportedValue) + name +
                            (value.isEmpty() ? QString() : QStringLiteral(" \"") + value + QLatin1Char('"')),
                        QLatin1String(readers::kNoticeTitle)});
        return;
    }
    // The node is marked as named before the repeat test, so the walker passes over it even when
    // it is named a second time.
    check->m_named.insert(node.raw());
    // A vocabulary is named once, by the first value of it that cannot be held.
    if (check->m_unsupportedNodes.contains(node.raw()))
        return;
    check->m_unsupportedNodes.insert(node.raw());
    if (value.isEmpty())
        check->m_unsupported.add(name, node.raw(), QString(), false);
    else
        check->m_unsupported.add(name, node.raw(), value);
}

void ReadCheck::noValueElement(const XmlNode &node, readers::Category category, Notices &notices)
{
    ReadCheck *check = outermost();
    if (!check) {
        notices.append({readers::noValueElementText(category, node.localName()), QLatin1String(readers::kNoticeTitle)});
        return;
    }
    check->m_named.insert(node.raw());
    check->m_unsupported.add(readers::sectionName(category) + QStringLiteral(": ") + node.localName(), node.raw(),
                             QStringLiteral("(no value element)"), false);
}

void ReadCheck::notice(Notices &notices, const QString &text)
{
    static const QString title = QLatin1String(readers::kNoticeTitle);
    // With a check open, its counter decides whether the text is appended; the texts it holds back
    // are counted in the notice that report appends.
    if (ReadCheck *check = outermost(); !check || check->m_counter.admit(text))
        notices.append({text, title});
}

QList<XmlNode> textsNotAllowed(const XmlNode &keptWhole, const CheckTables &tables)
{
    QList<XmlNode> out;
    const xmlNsPtr ns = keptWhole.raw()->ns;
    // An element is of the kept element's namespace when it has the same namespace pointer (both
    // null included) or the same namespace URI.
    const auto own = [ns](xmlNodePtr e) {
        return e->ns == ns || (e->ns && ns && xmlStrEqual(e->ns->href, ns->href));
    };
    // A std::function lets the lambda call itself. The path is built from local names
    // ("classification/taxonPath/taxon/entry"), and the element is element-only when that path
    // ends with any rule of the tables.
    const std::function<void(xmlNodePtr, const QString &)> visit = [&](xmlNodePtr element, const QString &path) {
        const bool elementOnly = std::any_of(tables.elementOnly.begin(), tables.elementOnly.end(),
                                             [&path](const char *rule) { return readcheck::pathEndsWith(path, rule); });
        for (xmlNodePtr c = element->children; c; c = c->next) {
            // Elements of another namespace are not entered, so no text inside them is collected;
            // a text or CDATA child is collected only when it holds more than blanks.
            if (c->type == XML_ELEMENT_NODE && own(c))
                visit(c, path + QLatin1Char('/') + readcheck::fromXml(c->name));
            else if (elementOnly && (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) &&
                     !readcheck::fromXml(c->content).trimmed().isEmpty())
                out << XmlNode(c);
        }
    };
    // The walk starts with the element's own local name as its path, so a rule such as
    // "classification/purpose" matches from the classification's name down.
    visit(keptWhole.raw(), keptWhole.localName());
    return out;
}

QString leftOutRecordsLine(const QStringList &otherRecords)
{
    const qsizetype count = otherRecords.size();
    // One place gives "1 more record", three give "3 more records".
    return QLatin1String(readers::kLeftOutRecords) +
           QStringLiteral("%1 more record%2, in ").arg(count).arg(count == 1 ? "" : "s") +
           boundedList(otherRecords).join(QStringLiteral(", "));
}

bool ReadCheck::addLine(const QString &line)
{
    ReadCheck *check = outermost();
    // False tells the caller that the line was not stored.
    if (!check)
        return false;
    check->m_lines << line;
    return true;
}

namespace {
// A depth, not a flag: nested Quiet objects keep the checks quiet until the last of them closes.
thread_local int t_quiet = 0;
}

ReadCheck::Quiet::Quiet() { ++t_quiet; }

ReadCheck::Quiet::~Quiet() { --t_quiet; }

void ReadCheck::report(const QList<XmlNode> &categories, const HeldTexts &held, const CheckTables &tables,
                       Notices &notices, const AroundRecord &around) const
{
    // The state is taken from the outermost check, so report on an inner check still sees
    // everything the outer one gathered.
    const ReadCheck *check = this;
    while (check->m_outer)
        check = check->m_outer;
    readcheck::Walker walker(held, tables, check->m_named, check->m_unsupported, check->m_unsupportedNodes);
    walker.keptWhole(around.keptWhole);
    QSet<QString> seen; // the categories met: a later one of a name is not read
    for (const XmlNode &element : categories) {
        if (check->m_named.contains(element.raw()))
            walker.named(element);
        for (const CategoryName &name : tables.categories) {
            if (element.localName() != QLatin1String(name.name))
                continue;
            // The key pairs namespace URI and local name: the first category of that key is walked
            // as read, and each later one as not read.
            const QString key = element.namespaceUri() + QLatin1Char(' ') + element.localName();
            walker.category(element, name.category, !seen.contains(key));
            seen.insert(key);
        }
    }
    // The counter's notice is appended even while a Quiet is open; only the joined notice below
    // depends on t_quiet.
    if (const std::optional<Notice> notShown = check->m_counter.notShown())
        notices.append(*notShown);
    const QStringList lines = walker.lines(check->m_lines, around.otherRecords);
    if (!lines.isEmpty() && t_quiet == 0)
        notices.append({lines.join(QStringLiteral("\r\r")), QLatin1String(readers::kNoticeTitle)});
}

} // namespace ts
