// The languages of a file: those of the elements kept as they stand, and those of the others, which the export
// writes as the program's language code, also where the elements kept as they stand hold the same.

#include "readcheckwalker.h"

#include "leftoutstrings.h"
#include "textutil.h"
#include "xmlwalk.h"

namespace ts::readcheck {

void Walker::keepWhole(const XmlNode &element)
{
    if (element.localName() == QLatin1String("language"))
        if (const QString text = nodeText(element).trimmed().toLower(); !text.isEmpty())
            m_keptLanguages.insert(text);
    if (element.localName() == QLatin1String("source") &&
        !element.parent().firstElement(QStringLiteral("value")).isNull())
        if (const QString text = nodeText(element).simplified();
            !text.isEmpty() && text != QLatin1String(m_tables.vocabularySource))
            m_otherSourceKept = true;
    const bool lomString = element.localName() == QLatin1String("string");
    if (const QString language =
            element.attribute(lomString ? QStringLiteral("language") : QLatin1String(m_tables.languageAttribute))
                .trimmed();
        !language.isEmpty())
        m_keptLanguages.insert(language.toLower());
    for (const XmlNode &c : element.elements())
        keepWhole(c);
}

void Walker::noteLanguages(const XmlNode &element, Path *path)
{
    if (path->held && path->held->held == Held::Language)
        noteLanguage(nodeText(element));
    for (const XmlNode &c : element.elements()) {
        noteLanguageOf(c);
        noteLanguages(c, child(path, c));
    }
}

void Walker::noteLanguageOf(const XmlNode &element)
{
    const bool lomString = element.raw()->name && xmlStrEqual(element.raw()->name, BAD_CAST "string");
    for (xmlAttrPtr a = element.raw()->properties; a; a = a->next) {
        const QByteArrayView name(reinterpret_cast<const char *>(a->name));
        const QByteArrayView prefix(a->ns && a->ns->prefix ? reinterpret_cast<const char *>(a->ns->prefix) : "");
        const bool language = prefix.isEmpty() ? name == m_languageAttribute || (lomString && name == "language")
                                               : m_languageAttribute.size() == prefix.size() + 1 + name.size() &&
                                                     m_languageAttribute.startsWith(prefix) &&
                                                     m_languageAttribute.at(prefix.size()) == ':' &&
                                                     m_languageAttribute.endsWith(name);
        if (!language)
            continue;
        const QByteArrayView value(a->children && a->children->content
                                       ? reinterpret_cast<const char *>(a->children->content)
                                       : "");
        if (value == m_lastLanguage)
            return;
        m_lastLanguage = value.toByteArray();
        // An attribute of one text, as nearly all are, is taken as it stands.
        noteLanguage(a->children && a->children->next
                         ? element.attribute(prefix.isEmpty() ? QString::fromUtf8(name)
                                                              : QLatin1String(m_tables.languageAttribute))
                         : QString::fromUtf8(value));
        return;
    }
}

void Walker::noteLanguage(const QString &language)
{
    const QString code = language.trimmed();
    if (code.isEmpty() || code.compare(QLatin1String("x-none"), Qt::CaseInsensitive) == 0)
        return;
    // Codes are one language in any capitals; the first ones are shown, the others counted. One that the
    // classifications keep is written as the program's code everywhere else all the same.
    const QString key = code.toLower();
    if (m_languagesSeen.contains(key))
        return;
    m_languagesSeen.insert(key);
    m_keptWholeLanguageNamed = m_keptWholeLanguageNamed || m_keptLanguages.contains(key);
    if (m_languages.size() <= kShownTexts)
        m_languages << beginningOf(code);
}

} // namespace ts::readcheck
