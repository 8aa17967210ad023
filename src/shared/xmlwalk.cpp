#include "xmlwalk.h"

#include "textutil.h"

#include <QSet>
#include <algorithm>
#include <utility>
#include <vector>
#include <libxml/tree.h>

namespace ts {

namespace {

QString fromXml(const xmlChar *s) { return s ? QString::fromUtf8(reinterpret_cast<const char *>(s)) : QString(); }

void collectText(xmlNodePtr node, QString &out)
{
    for (xmlNodePtr c = node->children; c; c = c->next) {
        switch (c->type) {
        case XML_TEXT_NODE:
            if (!xmlIsBlankNode(c))
                out += fromXml(c->content);
            break;
        case XML_CDATA_SECTION_NODE: out += fromXml(c->content); break;
        case XML_ENTITY_REF_NODE: {
            xmlChar *content = xmlNodeGetContent(c);
            out += fromXml(content);
            xmlFree(content);
            break;
        }
        case XML_ELEMENT_NODE: collectText(c, out); break;
        default: break;
        }
    }
}

void collectNamespaces(xmlNodePtr node, QSet<xmlNsPtr> &declared, QList<xmlNsPtr> &used)
{
    for (xmlNsPtr ns = node->nsDef; ns; ns = ns->next)
        declared.insert(ns);
    if (node->ns && !used.contains(node->ns))
        used.append(node->ns);
    for (xmlAttrPtr a = node->properties; a; a = a->next)
        if (a->ns && !used.contains(a->ns))
            used.append(a->ns);
    for (xmlNodePtr c = node->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            collectNamespaces(c, declared, used);
}

// Gives every element below the node that is of the namespace `ns` under another prefix (or none) the namespace
// declaration `ns` itself, noting each one's own, so that it is written with the prefix of `ns`. Below an element
// that declares that prefix for another namespace, the prefix means that one, and nothing is given.
void takePrefix(xmlNodePtr node, xmlNsPtr ns, std::vector<std::pair<xmlNodePtr, xmlNsPtr>> &given)
{
    for (xmlNodePtr c = node->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE)
            continue;
        bool shadowed = false;
        for (xmlNsPtr d = c->nsDef; d; d = d->next)
            shadowed = shadowed || (xmlStrEqual(d->prefix, ns->prefix) && !xmlStrEqual(d->href, ns->href));
        if (shadowed)
            continue;
        if (c->ns && c->ns != ns && xmlStrEqual(c->ns->href, ns->href)) {
            given.emplace_back(c, c->ns);
            c->ns = ns;
        }
        takePrefix(c, ns, given);
    }
}

bool holdsElement(xmlNodePtr node)
{
    for (xmlNodePtr c = node->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            return true;
    return false;
}

QList<XmlNode> children(const XmlNode &node, bool withInstructions, bool textBesideElements)
{
    QList<XmlNode> out;
    if (node.isNull())
        return out;
    const bool withText = textBesideElements || !holdsElement(node.raw());
    for (xmlNodePtr c = node.raw()->children; c; c = c->next) {
        switch (c->type) {
        case XML_ELEMENT_NODE: out.append(XmlNode(c)); break;
        case XML_CDATA_SECTION_NODE:
        case XML_ENTITY_REF_NODE:
            if (withText)
                out.append(XmlNode(c));
            break;
        case XML_TEXT_NODE:
            if (withText && !xmlIsBlankNode(c))
                out.append(XmlNode(c));
            break;
        case XML_PI_NODE:
            if (withInstructions)
                out.append(XmlNode(c));
            break;
        default: break;
        }
    }
    return out;
}

} // namespace

QList<XmlNode> childNodes(const XmlNode &node, bool withInstructions)
{
    return children(node, withInstructions, false);
}

QList<XmlNode> everyChildNode(const XmlNode &node, bool withInstructions)
{
    return children(node, withInstructions, true);
}

namespace {

bool isInstruction(const XmlNode &node) { return node.raw()->type == XML_PI_NODE; }

// The processing instructions at any depth below a node, in document order.
void instructionsBelow(const XmlNode &node, QList<XmlNode> &out)
{
    for (xmlNodePtr c = node.raw()->children; c; c = c->next) {
        if (c->type == XML_PI_NODE)
            out.append(XmlNode(c));
        else if (c->type == XML_ELEMENT_NODE)
            instructionsBelow(XmlNode(c), out);
    }
}

} // namespace

void walkCategoryChildren(const XmlNode &category, const std::function<bool(const XmlNode &)> &known,
                          const std::function<void(const XmlNode &)> &unsupported)
{
    for (const XmlNode &c : childNodes(category, true)) {
        if (!isInstruction(c) && known(c)) {
            // What the editor cannot hold inside a known element is reported too.
            QList<XmlNode> instructions;
            instructionsBelow(c, instructions);
            for (const XmlNode &instruction : instructions)
                unsupported(instruction);
            continue;
        }
        unsupported(c);
    }
}

bool hasOwnText(const XmlNode &node)
{
    return std::ranges::any_of(everyChildNode(node), &XmlNode::isText);
}

QString nodeName(const XmlNode &node)
{
    if (node.isNull())
        return {};
    switch (node.raw()->type) {
    case XML_TEXT_NODE: return QStringLiteral("#text");
    case XML_CDATA_SECTION_NODE: return QStringLiteral("#cdata-section");
    default: return node.name();
    }
}

QString nodeText(const XmlNode &node)
{
    if (node.isNull())
        return {};
    xmlNodePtr raw = node.raw();
    if (raw->type != XML_ELEMENT_NODE)
        return node.text().trimmed();
    QString out;
    collectText(raw, out);
    return out.trimmed();
}

QString childText(const XmlNode &node, qsizetype index)
{
    const QList<XmlNode> children = childNodes(node);
    return index < children.size() ? nodeText(children.at(index)) : QString();
}

QString standaloneXml(const XmlNode &element, const QList<XmlNode> &leftOut)
{
    // A record may write its own namespace with several prefixes, or with one and as the default: each element of
    // it is written with the element's own prefix, so that none falls out of the record's namespace, which the
    // fragment gives by that prefix alone (or, without one, takes from the record it is written into).
    std::vector<std::pair<xmlNodePtr, xmlNsPtr>> given;
    if (element.raw()->ns)
        takePrefix(element.raw(), element.raw()->ns, given);
    QSet<xmlNsPtr> declared;
    QList<xmlNsPtr> used;
    collectNamespaces(element.raw(), declared, used);
    QString declarations;
    // A default namespace is the record's own where the element has no prefix; under a prefixed element it is
    // another one, which its elements keep.
    const bool prefixed = element.raw()->ns && element.raw()->ns->prefix;
    for (xmlNsPtr ns : used) {
        if (declared.contains(ns) || (!ns->prefix && !prefixed) ||
            qstrcmp(reinterpret_cast<const char *>(ns->prefix), "xml") == 0)
            continue;
        declarations += (ns->prefix ? QStringLiteral(" xmlns:") + fromXml(ns->prefix) : QStringLiteral(" xmlns")) +
                        QStringLiteral("=\"") + escapeXMLAttribute(fromXml(ns->href)) + QLatin1Char('"');
    }
    QString text = element.xml(leftOut);
    for (const auto &[node, ns] : given)
        node->ns = ns;
    if (!declarations.isEmpty())
        text.insert(1 + element.name().size(), declarations);
    return text;
}

} // namespace ts
