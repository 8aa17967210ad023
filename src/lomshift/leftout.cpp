#include "leftout.h"

#include "platform/xmldocument.h"
#include "shared/leftoutstrings.h"
#include "shared/noticelines.h"
#include "shared/readertables.h"

#include <QHash>
#include <QSet>
#include <QStringTokenizer>
#include <libxml/tree.h>

namespace ts::lomshift {

namespace {

// One element of the source, in document order, with what its subtree holds.
struct Element {
    xmlNodePtr node;
    qsizetype end = 0;     // one past the last element of its subtree
    bool ownText = false;  // text of its own, not only of the elements inside it
    bool anyText = false;  // text anywhere in its subtree
    bool anyMark = false;  // a mark on it or on an element inside it
    bool marked = false;
    bool held = false;     // the output holds the element itself, not by that what it holds
};

bool isTextNode(const xmlNode *node) { return node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE; }

// Whether a text node's content holds more than blanks (white space as QChar counts it). Most texts tell by
// their first byte that is no ASCII blank; only one of blanks and other characters is decoded.
bool holdsText(const xmlChar *content)
{
    if (!content)
        return false;
    bool other = false;
    for (const xmlChar *c = content; *c; ++c) {
        if (*c >= 0x80)
            other = true;
        else if (*c != ' ' && (*c < '\t' || *c > '\r'))
            return true;
    }
    return other && !QString::fromUtf8(reinterpret_cast<const char *>(content)).trimmed().isEmpty();
}

// Whether the string value of an element holds more than XML white space, as normalize-space() tells.
bool holdsXmlText(const xmlNode *element)
{
    for (const xmlNode *c = element->children; c; c = c->next) {
        if (isTextNode(c) && c->content) {
            for (const xmlChar *p = c->content; *p; ++p)
                if (*p != ' ' && *p != '\t' && *p != '\n' && *p != '\r')
                    return true;
        } else if (c->type == XML_ELEMENT_NODE && holdsXmlText(c)) {
            return true;
        }
    }
    return false;
}

bool named(const xmlNode *node, const char *lowerCaseName)
{
    return node->type == XML_ELEMENT_NODE && xmlStrcasecmp(node->name, BAD_CAST lowerCaseName) == 0;
}

// Whether the element is of a namespace read as the record's, listed as "|ns1|ns2|", "||" standing for none.
bool inNamespaces(const xmlNode *element, const QByteArray &namespaces)
{
    const QByteArray ns = element->ns && element->ns->href ? reinterpret_cast<const char *>(element->ns->href) : "";
    return namespaces.contains('|' + ns + '|');
}

// A vocabulary of the record whose value is empty (it has a value or a vocabulary element, any case, and
// none of its values, nor of the values inside its vocabulary elements, holds text): a source without a
// value holds nothing to carry over.
bool isVocabularyWithoutValue(const xmlNode *element, const QByteArray &namespaces)
{
    if (namespaces.isEmpty())
        return false;
    bool vocabulary = false;
    for (const xmlNode *c = element->children; c; c = c->next) {
        if (named(c, "value")) {
            vocabulary = true;
            if (holdsXmlText(c))
                return false;
        } else if (named(c, "vocabulary")) {
            vocabulary = true;
            for (const xmlNode *v = c->children; v; v = v->next)
                if (named(v, "value") && holdsXmlText(v))
                    return false;
        }
    }
    return vocabulary && inNamespaces(element, namespaces);
}

// The parts of a vocabulary as the stylesheets read them: its <vocabulary>, its source and value (in it or in
// its <vocabulary>), their strings; anything else is none.
enum class Part { Vocabulary, Wrapper, SourceOrValue, String, None };

Part partOf(const xmlNode *element, Part around, const QByteArray &namespaces)
{
    if (!inNamespaces(element, namespaces))
        return Part::None;
    if ((around == Part::Vocabulary || around == Part::Wrapper) &&
        (named(element, "source") || named(element, "value")))
        return Part::SourceOrValue;
    if (around == Part::Vocabulary && named(element, "vocabulary"))
        return Part::Wrapper;
    if (around == Part::SourceOrValue && (named(element, "langstring") || named(element, "string")))
        return Part::String;
    return Part::None;
}

// Adds the text of the element, as its string value holds it, to the key a vocabulary's source is told by:
// lower case, without XML white space, "-" or "_" (as the stylesheets' translate() and normalize-space() make
// it; bytes of other characters stay as they are, which no letter of a name looked for is).
void appendSourceKey(const xmlNode *element, QByteArray &key)
{
    for (const xmlNode *c = element->children; c; c = c->next) {
        if (c->type == XML_ELEMENT_NODE) {
            appendSourceKey(c, key);
        } else if (isTextNode(c) && c->content) {
            for (const xmlChar *p = c->content; *p; ++p)
                if (*p != ' ' && *p != '\t' && *p != '\n' && *p != '\r' && *p != '-' && *p != '_')
                    key += *p >= 'A' && *p <= 'Z' ? char(*p - 'A' + 'a') : char(*p);
        }
    }
}

// Where a vocabulary's source names a vocabulary other than LOM's own, the element its name is read from, as
// the stylesheets read it: its first string that holds text, else the source itself, read whole. None where it
// names nothing, or LOM's own ("LOMv1.0", "LOM v1.0", "IEEE LOM"), which the output writes beside every value.
const xmlNode *otherVocabularyName(const xmlNode *source, const QByteArray &namespaces)
{
    const xmlNode *name = source;
    for (const xmlNode *c = source->children; c && name == source; c = c->next)
        if (partOf(c, Part::SourceOrValue, namespaces) == Part::String && holdsXmlText(c))
            name = c;
    QByteArray key;
    appendSourceKey(name, key);
    if (key.isEmpty() || key.startsWith("lomv") || key == "lom" || key.contains("ieeelom"))
        return nullptr;
    return name;
}

// Marks the part of a vocabulary without a value, or what of it holds nothing to carry over, and answers
// whether that is all of it: a string is; any other part is where it holds no text of its own beside its
// elements and all its elements that hold text are. An element that is no part (one of another namespace, or
// of another name) and text beside a part's elements are left unmarked, to be named. So is what a source
// names a vocabulary of its own by: that vocabulary is left out with the empty value, not replaced.
bool markParts(QList<Element> &out, qsizetype at, Part part, const QByteArray &namespaces)
{
    if (part == Part::None)
        return false;
    // Nothing of the vocabulary is written: a source or value is not read whole, as it would be beside a value.
    const bool whole = part == Part::String;
    const qsizetype end = out.at(at).end;
    const xmlNode *node = out.at(at).node;
    const xmlNode *naming =
        part == Part::SourceOrValue && named(node, "source") ? otherVocabularyName(node, namespaces) : nullptr;
    bool all = naming != node && (whole || !out.at(at).ownText || end == at + 1);
    for (qsizetype child = at + 1; !whole && child < end; child = out.at(child).end) {
        const bool marked = out.at(child).node != naming &&
                            markParts(out, child, partOf(out.at(child).node, part, namespaces), namespaces);
        all = all && (marked || !out.at(child).anyText);
    }
    out[at].marked = out.at(at).marked || all;
    return all;
}

// Lists the element and the elements inside it in document order.
void list(xmlNodePtr node, const QByteArray &vocabularyNamespaces, const QSet<const void *> &namedElsewhere,
          QList<Element> &out)
{
    const qsizetype at = out.size();
    out.append({node});
    bool ownText = false;
    bool anyText = false;
    for (xmlNodePtr child = node->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            const qsizetype childAt = out.size();
            list(child, vocabularyNamespaces, namedElsewhere, out);
            anyText = anyText || out[childAt].anyText;
        } else if (!ownText && isTextNode(child)) {
            ownText = holdsText(child->content);
        }
    }
    Element &e = out[at];
    e.end = out.size();
    e.ownText = ownText;
    e.anyText = anyText || ownText;
    e.marked = namedElsewhere.contains(node);
    if (!e.marked && isVocabularyWithoutValue(node, vocabularyNamespaces))
        markParts(out, at, Part::Vocabulary, vocabularyNamespaces);
}

// The names of the source's elements as a report writes them: as the source writes them, with their prefix,
// and where elements of different namespaces side by side are written alike, with the namespace too.
class Names {
public:
    QString of(const xmlNode *node)
    {
        const QByteArray written = writtenName(node);
        QString name = QString::fromUtf8(written);
        if (!alike(node->parent).contains(written))
            return name;
        const xmlChar *href = node->ns ? node->ns->href : nullptr;
        if (!href || !*href)
            return name + QStringLiteral(" (no namespace)");
        return name + QStringLiteral(" (namespace \"%1\")")
                          .arg(beginningOf(QString::fromUtf8(reinterpret_cast<const char *>(href)), 100));
    }

    // From the child of the source's root down to the element.
    QString pathOf(const xmlNode *node, const xmlNode *root)
    {
        QString path;
        for (const xmlNode *e = node; e && e != root && e->type == XML_ELEMENT_NODE; e = e->parent)
            path.prepend((path.isEmpty() ? QString() : QStringLiteral("/")).prepend(of(e)));
        return path;
    }

private:
    static QByteArray writtenName(const xmlNode *node)
    {
        const char *local = reinterpret_cast<const char *>(node->name);
        if (node->ns && node->ns->prefix)
            return reinterpret_cast<const char *>(node->ns->prefix) + QByteArray(":") + local;
        return QByteArray::fromRawData(local, qstrlen(local));
    }

    // The names written alike for children of different namespaces, looked at once for each parent.
    const QSet<QByteArray> &alike(const xmlNode *parent)
    {
        const auto found = m_alike.constFind(parent);
        if (found != m_alike.constEnd())
            return *found;
        QHash<QByteArray, const xmlChar *> first;
        QSet<QByteArray> alike;
        for (const xmlNode *c = parent ? parent->children : nullptr; c; c = c->next) {
            if (c->type != XML_ELEMENT_NODE)
                continue;
            const xmlChar *href = c->ns && c->ns->href ? c->ns->href : BAD_CAST "";
            const auto seen = first.constFind(writtenName(c));
            if (seen == first.constEnd())
                first.insert(writtenName(c), href);
            else if (!xmlStrEqual(*seen, href))
                alike.insert(writtenName(c));
        }
        return *m_alike.insert(parent, alike);
    }

    QHash<const xmlNode *, QSet<QByteArray>> m_alike;
};

bool mayBeNamed(const Element &e) { return !e.marked && e.anyText; }

// The paths named, each once, in the order they are first met. Each is looked up, not searched for in the list:
// thousands of elements of different names left out would take time growing with the square of their number.
class NamedPaths {
public:
    explicit NamedPaths(QStringList &paths) : m_paths(paths) {}
    void add(const QString &path)
    {
        const qsizetype before = m_seen.size();
        m_seen.insert(path);
        if (m_seen.size() != before)
            m_paths << path;
    }

private:
    QStringList &m_paths;
    QSet<QString> m_seen;
};

// Names the element at `path` or the elements inside it that are left out.
void name(const QList<Element> &elements, qsizetype at, QString &path, NamedPaths &named, Names &names)
{
    const Element &e = elements.at(at);
    if (!e.anyMark) {
        named.add(path);
        return;
    }
    // Text of its own beside what is carried over is named as that text: the element itself is carried over.
    if (e.ownText)
        named.add(path + QStringLiteral("/#text"));
    for (qsizetype child = at + 1; child < e.end; child = elements.at(child).end) {
        if (!mayBeNamed(elements.at(child)))
            continue;
        const qsizetype length = path.size();
        path += QLatin1Char('/') + names.of(elements.at(child).node);
        name(elements, child, path, named, names);
        path.truncate(length);
    }
}

// The values and sources named by the marks of values written in place of others.
void nameReplaced(const QStringList &marks, const QHash<QStringView, qsizetype> &index,
                  const QList<Element> &elements, Names &names, LeftOut &out)
{
    const xmlNode *root = elements.at(0).node;
    QSet<QString> named;
    for (const QString &mark : marks) {
        const qsizetype idEnd = mark.indexOf(u' '), kindEnd = idEnd < 0 ? -1 : mark.indexOf(u' ', idEnd + 1);
        if (kindEnd < 0)
            continue;
        const auto found = index.constFind(QStringView(mark).first(idEnd));
        if (found == index.constEnd())
            continue;
        const QStringView kind = QStringView(mark).sliced(idEnd + 1, kindEnd - idEnd - 1);
        const QString payload = mark.mid(kindEnd + 1).replace(QStringLiteral("?\t>"), QStringLiteral("?>"));
        const QString path = names.pathOf(elements.at(*found).node, root);
        QString text;
        QStringList *list = &out.replacedSources;
        if (kind == QLatin1String("value")) {
            text = QStringLiteral("%1 \"%2\" by \"%3\"")
                       .arg(path, beginningOf(payload.section(u'|', 1), 100), payload.section(u'|', 0, 0));
            list = &out.replacedValues;
        } else {
            text = QStringLiteral("%1 \"%2\"").arg(path, beginningOf(payload, 100));
        }
        if (!named.contains(text)) {
            named.insert(text);
            *list << text;
        }
    }
}

// The category a vocabulary element stands in, as the editors' notices name it: "<lifecycle>".
QString sectionOf(const xmlNode *vocabulary)
{
    const xmlNode *e = vocabulary;
    while (e->parent && e->parent->type == XML_ELEMENT_NODE && xmlStrcasecmp(e->parent->name, BAD_CAST "lom") != 0)
        e = e->parent;
    return QStringLiteral("<%1>").arg(QString::fromUtf8(reinterpret_cast<const char *>(e->name)).toLower());
}

// The strings of vocabulary values beyond the one each is read from, named by the editors' own rule.
QString nameStrings(const QStringList &marks, const QHash<QStringView, qsizetype> &index,
                    const QList<Element> &elements)
{
    Notices notices;
    {
        LeftOutStrings leftOut(notices);
        for (const QString &mark : marks) {
            QList<XmlNode> nodes;
            for (const QStringView id : QStringTokenizer(mark, QLatin1Char(' '), Qt::SkipEmptyParts))
                if (const auto found = index.constFind(id); found != index.constEnd())
                    nodes << XmlNode(elements.at(*found).node);
            if (nodes.size() < 3)
                continue;
            const XmlNode vocabulary = nodes.takeFirst();
            LeftOutStrings::firstString(
                sectionOf(vocabulary.raw()) + QLatin1Char(' ') + vocabulary.localName(), nodes,
                [](const XmlNode &s) {
                    return s.attribute(s.localName().compare(QLatin1String("string"), Qt::CaseInsensitive) == 0
                                           ? QStringLiteral("language")
                                           : QStringLiteral("xml:lang"));
                },
                [](const XmlNode &s) { return s.text(); });
        }
    }
    // The editors' line, led as the report's other losses are.
    const QString text = notices.isEmpty() ? QString() : notices.constFirst().text;
    for (const auto &[editors, report] : {std::pair(readers::kLeftOutStrings, "strings in other languages left out: "),
                                          std::pair(readers::kLeftOutStringsAnyLanguage, "strings left out: ")})
        if (text.startsWith(QLatin1String(editors)))
            return QLatin1String(report) + text.mid(qstrlen(editors));
    return {};
}

} // namespace

LeftOut takeLeftOut(XmlDocument &converted, const XmlDocument &source, const QSet<const void *> &namedElsewhere)
{
    const QList<QStringList> taken =
        converted.takeInstructions({QStringLiteral("lomshift-ids"), QStringLiteral("lomshift-from"),
                                    QStringLiteral("lomshift-vocabularies"), QStringLiteral("lomshift-replaced"),
                                    QStringLiteral("lomshift-strings"), QStringLiteral("lomshift-held")});
    const XmlNode root = source.documentElement();
    if (root.isNull())
        return {};
    QList<Element> elements;
    list(root.raw(), taken.at(2).value(0).toUtf8(), namedElsewhere, elements);
    // The ids, in the order of the elements, name them.
    QHash<QStringView, qsizetype> index;
    index.reserve(elements.size());
    qsizetype count = 0;
    for (const QString &ids : taken.at(0))
        for (const QStringView id : QStringTokenizer(ids, QLatin1Char(' '), Qt::SkipEmptyParts))
            index.insert(id, count++);
    if (count != elements.size())
        return {};
    for (const auto &[marks, flag] :
         {std::pair(&taken.at(1), &Element::marked), std::pair(&taken.at(5), &Element::held)}) {
        for (const QString &ids : *marks) {
            for (const QStringView id : QStringTokenizer(ids, QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const auto found = index.constFind(id);
                if (found != index.constEnd())
                    elements[*found].*flag = true;
            }
        }
    }
    // A mark counts for every element around the one it names. An element the output holds, though not what
    // it holds, counts as marked too: its own text is named as that text, and its elements one by one.
    for (qsizetype i = elements.size() - 1; i >= 0; --i) {
        Element &e = elements[i];
        e.anyMark = e.marked || e.held;
        for (qsizetype child = i + 1; child < e.end && !e.anyMark; child = elements.at(child).end)
            e.anyMark = elements.at(child).anyMark;
    }
    LeftOut out;
    Names names;
    NamedPaths named(out.elements);
    // The root holds all that is converted: its own text is named as that text, never the root itself.
    if (elements.at(0).ownText && !elements.at(0).marked)
        named.add(names.of(elements.at(0).node) + QStringLiteral("/#text"));
    for (qsizetype child = 1; child < elements.size(); child = elements.at(child).end) {
        if (!mayBeNamed(elements.at(child)))
            continue;
        QString path = names.of(elements.at(child).node);
        name(elements, child, path, named, names);
    }
    nameReplaced(taken.at(3), index, elements, names, out);
    out.strings = nameStrings(taken.at(4), index, elements);
    return out;
}

} // namespace ts::lomshift
