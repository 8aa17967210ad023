/*
 * Walk carries one category reader's shared state: the root element, the category, the root's
 * namespace, the record being filled and the notices. run() goes through the root's children with
 * walkCategoryChildren and offers each child first to the category's field rules (applyRule), then
 * to the caller's handler; a child that neither takes gets the category's unsupported-element
 * notice. The string helpers take the first language string of an element and hand any further
 * strings to LeftOutStrings under a "section field" label. readText parses a text and passes its
 * root to a reader, or adds the category's parse notice instead.
 */
#include "readerwalk.h"

namespace ts::reader12 {

// The namespace is taken from the root once, so is() later matches only nodes in the root's own
// namespace; m_leftOut is built over the same notices.
Walk::Walk(const XmlNode &root, Category category, Record12 &record, Notices &notices)
    : record(record), notices(notices), m_root(root), m_category(category), m_namespace(root.namespaceUri().toUtf8()),
      m_unsupportedText(unsupportedElementText(category)), m_leftOut(notices)
{
}

bool Walk::is(const XmlNode &node, const char *name) const
{
    return node.is(QLatin1StringView(name), QLatin1StringView(m_namespace));
}

XmlNode Walk::child(const XmlNode &parent, const char *name) const
{
    // Returns the first match in document order, so a repeated element's later copies are never
    // seen here.
    for (const XmlNode &c : childNodes(parent))
        if (is(c, name))
            return c;
    return {};
}

// The lookups run in a fixed order: the second element child wins whatever its name (for
// <source/><foo/> it is foo), then a child named "value", then bare text right after the source.
XmlNode Walk::vocabularyValue(const XmlNode &element)
{
    const QList<XmlNode> children = childNodes(element);
    if (children.size() >= 2)
        return children.at(1);
    const XmlNode value = child(element, "value");
    if (!value.isNull())
        return value;
    // A value some tools write bare after its source ("<source>…</source>High") is read as it stands.
    if (const QList<XmlNode> every = everyChildNode(element); every.size() >= 2 && every.at(1).isText())
        return every.at(1);
    // Called only for its notice; value is null at this point, so the caller gets a null node.
    bareValue(element);
    return value;
}

bool Walk::bareValue(const XmlNode &vocabulary)
{
    // A real value element means the value is not bare, so no notice is given.
    if (!child(vocabulary, "value").isNull())
        return false;
    if (!hasOwnText(vocabulary))
        return false;
    ReadCheck::noValueElement(vocabulary, m_category, notices);
    return true;
}

QList<XmlNode> Walk::strings(const XmlNode &element) const
{
    // Some tools write the IEEE LOM form of a language string in this binding's namespace: a string with a
    // language attribute, which is read as a langstring is.
    QList<XmlNode> out;
    // Both forms are kept in one list in document order, so the first string can be either form.
    for (const XmlNode &c : childNodes(element))
        if (is(c, "langstring") || is(c, "string"))
            out.append(c);
    return out;
}

QString Walk::stringText(const XmlNode &element) const { return stringText(element, element.localName()); }

QString Walk::valueText(const XmlNode &vocabulary, const XmlNode &value) const
{
    return value.isNull() ? QString() : stringText(value, vocabulary.localName());
}

QString Walk::stringText(const XmlNode &element, const QString &field) const
{
    const QList<XmlNode> found = strings(element);
    // Without any string children, the element's own text is the answer.
    if (found.isEmpty())
        return nodeText(element);
    return LeftOutStrings::firstString(
        sectionName(m_category) + QLatin1Char(' ') + field, found,
        [](const XmlNode &s) {
            // The language attribute depends on the form: "language" for an IEEE LOM string,
            // "xml:lang" for a langstring.
            return s.attribute(s.localName() == QLatin1String("string") ? QStringLiteral("language")
                                                                         : QStringLiteral("xml:lang"));
        },
        &nodeText);
}

QString Walk::firstStringText(const XmlNode &element) const
{
    return strings(element).isEmpty() ? childText(element, 0) : stringText(element);
}

void Walk::run(const std::function<bool(const XmlNode &)> &other)
{
    walkCategoryChildren(
        m_root, [&](const XmlNode &c) { return applyRule(c) || (other && other(c)); },
        [this](const XmlNode &c) { unsupported(c); });
}

bool Walk::applyRule(const XmlNode &c)
{
    // The first rule whose element matches is used; even Take::Skip returns true, so that child is
    // taken without any notice.
    for (const FieldRule &rule : fieldRules(m_category)) {
        if (!is(c, rule.element))
            continue;
        switch (rule.take) {
        case Take::Skip: break;
        case Take::Text: record.*rule.field = stringText(c); break;
        case Take::FirstChild: record.*rule.field = firstStringText(c); break;
        case Take::Value: record.*rule.field = valueText(c, vocabularyValue(c)); break;
        }
        return true;
    }
    return false;
}

void Walk::notice(const QString &text) { ReadCheck::notice(notices, text); }

void Walk::noticeFor(const XmlNode &node, const QString &text)
{
    notice(text);
    // The notice is added first, then the node is named so that the later check passes over it.
    ReadCheck::named(node);
}

void Walk::unsupported(const XmlNode &node)
{
    noticeFor(node, m_unsupportedText + nodeName(node));
}

void Walk::unsupportedValue(const XmlNode &node, const QString &element, const QString &value)
{
    ReadCheck::unsupportedValue(node, m_category, element, value, notices);
}

bool readText(const QString &text, Category category, Notices &notices,
              const std::function<void(const XmlNode &)> &read)
{
    XmlDocument document;
    // When loading fails, nothing is read and the only result is the category's parse notice.
    if (!document.loadXML(text)) {
        const ParseTexts &texts = parseTexts(category);
        notices.append(parseErrorNotice(QLatin1String(texts.prefix), document.parseError(), QStringLiteral("\r"),
                                        texts.icon, QLatin1String(texts.title)));
        return false;
    }
    read(document.documentElement());
    return true;
}

bool readText(const QString &text, Category category, NodeReader reader, Record12 &record, Notices &notices)
{
    return readText(text, category, notices, [&](const XmlNode &root) { reader(root, record, notices); });
}

} // namespace ts::reader12
