#pragma once
// The walk of a file's categories behind ReadCheck::report: it compares every text of the file with what the
// record holds and gathers what is not kept, by kind, for the lines of the one notice. The walk itself, the
// values and sources, the languages, and the notice's lines (with the dates) each have a source file of
// their own.

#include "readcheck.h"

#include "platform/xmldocument.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <deque>
#include <libxml/tree.h>
#include <span>
#include <utility>

namespace ts::readcheck {

// How many characters of a text left out a line quotes, and at most to tell it from a kept one.
inline constexpr qsizetype kQuoted = 30;
inline constexpr qsizetype kQuotedAtMost = 100;

QString fromXml(const xmlChar *s);

// The text an element holds itself, beside the elements inside it, on one line: as the readers take it,
// with comments and processing instructions left out of it. `beside` tells whether it holds elements too.
QString ownText(const XmlNode &element, bool *beside = nullptr);

bool looksLikeDate(const QString &text);
bool pathEndsWith(const QString &path, const char *rule);

// The text of an element as it stands, its own line ends kept: a vCard's lines.
QString rawText(const XmlNode &element);

// A date of the file that the record does not keep whole: its text, or its description when only that is
// not kept.
struct DateUnit {
    const void *node;
    const OwnDate *own; // where the writers write a date of their own, null elsewhere
    QString name;       // the date element, as the notice names it
    QString date;
    QString description;
    bool dateLost = false;
    bool descriptionLost = false;
};

// The source of some of the vocabularies of a file, and how many of them carried it.
struct Source {
    QString text;
    qsizetype values;
};

// An element's namespace and local name, as the document holds them.
using NameKey = std::pair<QByteArrayView, QByteArrayView>;
NameKey nameKey(const XmlNode &element);

class Walker {
public:
    Walker(const HeldTexts &held, const CheckTables &tables, const QSet<const void *> &named, NamedLine unsupported,
           QSet<const void *> unsupportedNodes);

    // Elements the export keeps as they stand: their languages are kept, and the sources of their vocabularies.
    void keptWhole(const QList<XmlNode> &elements);

    void category(const XmlNode &element, readers::Category category, bool read);

    // An element beside the categories that a notice names: left out whole, in its languages too.
    void named(const XmlNode &element) { noteLanguages(element, categoryPath(element)); }

    // The lines of the one notice, in the order the notice gives them; `given` come after the values.
    QStringList lines(const QStringList &given, const QStringList &otherRecords) const;

private:
    // What the tables say of the elements of one path: the local names from the category on, matched at the
    // end. Each path of a file is looked up once, and its children are found by their names.
    struct Path {
        QString path;
        const HeldRule *held = nullptr;
        const VocabularyRule *vocabulary = nullptr;
        bool list = false;
        bool contribution = false;
        QHash<NameKey, Path *> children;
    };

    Path *pathOf(const QString &path);

    Path *categoryPath(const XmlNode &element);

    Path *child(Path *parent, const XmlNode &element);

    void walk(const XmlNode &element, Path *path, Held inherited, const XmlNode &ruleElement);

    // The text is on one line already, as the record's texts are held.
    void take(const XmlNode &element, const QString &text, Held held, const XmlNode &unit);

    // A text the record holds in another place, in a repeat of a field of one value: when the repeat is left
    // out, the text is named with the rest of it (a catalog entry is named with its entry, though a location
    // holds the same address).
    void heldInRepeat(const QString &text);

    // A keyword the record keeps as keywords of its parts between commas, named where it is read.
    void splitKeyword(const XmlNode &element, const QString &text);

    // Whether the record keeps a text of an identifier that the writers write as the general one: as the same
    // part of the general identifier.
    bool keepsIdentifierPart(const XmlNode &element, const XmlNode &unit, const QString &text) const;

    // The row of a table of the writers' own (texts, dates) whose place the unit stands in, if any.
    template <typename Row>
    const Row *ownRowOf(std::span<const Row> rows, const XmlNode &unit) const
    {
        const QString path = pathFromCategory(unit);
        for (const Row &own : rows)
            if (pathEndsWith(path, own.path))
                return &own;
        return nullptr;
    }

    static bool isOwnText(const OwnText &own, const QString &text);

    // A text the record does not hold: a repeat of an element whose field holds one, or another value.
    void lost(const XmlNode &element, const QString &text);

    // Text an element holds beside the elements inside it, such as a slip of the keyboard before or after a
    // value's string: the readers read such an element from the elements inside it and pass over that text, so
    // the element may well be kept without it. The text alone is left out and named where it stands, never as
    // the value of the element nor with a contribution or a repeat around it; only a later category of a name,
    // left out whole, takes it along. A text the record holds all the same (a value given twice, bare and as a
    // string) is not left out.
    void stray(const XmlNode &element, const QString &text);

    // A text left out with the element around it: a later category of a name, a contribution without a
    // person, a repeat of a field of one value.
    bool lostWith(const QString &text);

    // The vocabulary whose value holds the element: the notice names a value it cannot keep as the readers
    // name the values they cannot hold.
    XmlNode vocabularyAround(const XmlNode &element) const;

    void unsupportedValue(const XmlNode &vocabulary, const QString &value);

    // A vocabulary whose value the record does not keep in its field is named whole, for the reason it is
    // not kept: left out with the element around it, outside the editor's list, or, a value of the list,
    // a field of one value that holds another. A value the field keeps that is outside the list is named as
    // well, also where it stands among repeats of its field: the export writes it with the writers' own source,
    // whose list does not hold it (a classification, written as it stands, keeps its own source). It is quoted
    // once for its field, whatever else holds the same value.
    bool valueLost(const XmlNode &vocabulary, Path *path, const VocabularyRule &rule);
    // A value the record keeps outside its list is named once for its field (the key: its path and the value).
    void keptOutsideList(const XmlNode &vocabulary, const QString &value, const QString &key);

    // The texts of a vocabulary's value, on one line each, a text that says what one before it says left out.
    // The first is the value the record keeps: where the readers take a value as a language string, its first
    // string, and after it every other text the value holds, each on its own; otherwise its whole text.
    QStringList valueStrings(const XmlNode &value) const;

    static void addTexts(const XmlNode &element, const XmlNode &except, QStringList &out);

    // The lines of a vCard whose name is kept that the writers do not write: named with the contribution or
    // the element that holds the vCard, or with what they are left out with.
    void vCardDetails(const XmlNode &vcard);

    // A vocabulary's source that the writers do not write, counted with a value the record keeps, not with one
    // left out with what holds it.
    void source(const XmlNode &element);

    // The text of the elements inside an element, on one line.
    static QString textInside(const XmlNode &element);

    // A vocabulary the tables give no field for (a status, a relation's kind) keeps its value as a text; among
    // its repeats, the one the record keeps is the one whose value it holds.
    bool valueKept(const XmlNode &vocabulary) const;

    // The quote of a unit's texts left out: one that tells them from the kept texts that begin as they do,
    // and from the `others` they are shown with, within the cut of values. A text of several that the record
    // holds in another place is shown whole, so that it is not taken for the one kept.
    QString quote(const QStringList &texts, const QStringList &others = {}) const;

    QString quotedDistinct(const QString &text) const { return QLatin1Char('"') + quote({text}) + QLatin1Char('"'); }

    // The languages of an element kept as it stands, and of everything in it, and whether a vocabulary in it
    // keeps a source of its own.
    void keepWhole(const XmlNode &element);

    // Whether the element being walked is in a contribution without a person; told once for each contribution.
    bool withoutPerson();

    bool hasPerson(const XmlNode &contribution) const;

    void date(const XmlNode &unit, const QString &text, bool description, bool kept);

    // The local names from the category down to the element: its path as the tables give paths.
    QString pathFromCategory(const XmlNode &element) const;

    // A date the writers wrote: the day as they write it, with their description or without one, as they
    // write it there.
    bool isOwn(const DateUnit &d) const;

    void noteLanguages(const XmlNode &element, Path *path);

    // The language an element's attribute gives; one written as the last one was is passed over at once. A
    // string of the IEEE LOM form gives it in its language attribute, in either binding's record.
    void noteLanguageOf(const XmlNode &element);

    void noteLanguage(const QString &language);

    QString section() const { return readers::sectionName(m_category); }

    // The names as written from the category's child down to the element.
    QString shownUpTo(const XmlNode &element) const;

    const HeldTexts &m_held;
    const CheckTables &m_tables;
    const QSet<const void *> &m_named;
    const QByteArrayView m_languageAttribute;
    readers::Category m_category = readers::Category::General;
    XmlNode m_categoryElement;
    bool m_read = true;
    XmlNode m_repeated;      // around the element being walked: the outermost repeat of a field of one value
    // Around the element being walked: the contribution, whose person is looked for when a text of it is lost.
    XmlNode m_contribution;
    const void *m_keptVocabulary = nullptr; // the vocabulary last met whose value the record keeps in its field
    const void *m_personOf = nullptr; // the contribution last looked at for its person, and whether it has one
    bool m_hasPerson = false;
    NamedLine m_unsupported;
    QSet<const void *> m_valuesNamed;
    QSet<QString> m_keptOutsideList; // the kept values outside their lists named, by vocabulary and value
    struct KeptValue {
        XmlNode vocabulary;
        QString value;
        QString key;
    };
    QList<KeptValue> m_keptWithout; // such values of the category's contributions without a person
    NamedLine m_repeats;
    NamedLine m_withoutPersons;
    NamedLine m_vCardLines;
    QSet<QString> m_vCardSeen;
    QStringList m_vCardTexts; // the vCard lines the notice shows
    NamedLine m_identifiers;
    NamedLine m_values;
    QStringList m_splitKeywords; // kept as keywords of their parts, each once, quoted as the line shows it
    QSet<QString> m_splitSeen;
    QHash<const char *, NamedLine> m_ownTexts; // by the lead of their line
    QList<Source> m_sources;
    QHash<QString, qsizetype> m_sourceIndex;
    QSet<QString> m_keptLanguages; // of the elements kept as they stand
    bool m_keptWholeLanguageNamed = false; // a language named is one of those, kept in no other field
    bool m_otherSourceKept = false; // a vocabulary of those keeps a source other than the writers' own
    mutable QHash<QString, QStringList> m_keptByBeginning; // the record's texts by their beginnings, once needed
    QStringList m_languages;
    QSet<QString> m_languagesSeen;
    QList<DateUnit> m_dates;
    QHash<const void *, qsizetype> m_dateIndex;
    std::deque<Path> m_paths;
    QHash<QString, Path *> m_categoryPaths;
    QByteArray m_lastLanguage; // the bytes of the language attribute last noted
};

} // namespace ts::readcheck
