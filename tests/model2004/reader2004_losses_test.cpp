/*
 * Tests how opening a SCORM 2004 metadata file reports, as notices, everything of the file that
 * the editor cannot keep, and that the export keeps the rest. The fixture bundles the loader, an
 * exporter and the check tables into an OpeningBinding. That binding is what the shared checks of
 * exportcheck take. The first test hands it to a general sweep over a whole folder. The second
 * builds a table of small records; each is written to shape.xml, opened, and has its notices
 * compared text by text before the same document goes through four export checks.
 */
#include "support/testmain.h"

#include "reader2004_support.h"
#include "support/exportcheck.h"

#include "model2004/reader2004.h"
#include "model2004/build2004.h"
#include "model2004/writer2004.h"

#include <QRegularExpression>

using namespace ts;
using namespace ts::test;

namespace {

// Fixture whose binding ties the opening and export of one file together; path(QString()) is its
// folder, used both as the program folder of each export and as the folder the checks work in.
class OpenedLosses2004 : public ProgramFolderTest {
protected:
    // How the editor opens a file of this binding and exports its record, on the day given.
    OpeningBinding binding()
    {
        // The four parts, in order: the loader, a function turning a loaded document and a day
        // into exported text, the tables from checkTables2004, and the path of the loose LOM
        // schema the export is checked against.
        return {&loadMetadataFile2004,
                [this](const XmlDocument &document, Notices &notices, const QDate &day) {
                    // Each export starts from a cleared record, so nothing read by an earlier call
                    // carries into this one.
                    Record2004 record = clearedRecord2004();
                    // The parser adds its notices to the list the caller passes in, so the check
                    // that calls this sees what this opening named beside what it already holds.
                    parseMetadata2004(document, record, notices);
                    // The context gets only a program folder and a day; the rest of it keeps its
                    // defaults.
                    WriteContext context;
                    // The fixture's own folder serves as the program folder, the same folder the
                    // checks are given below.
                    context.programDir = path(QString());
                    // The day is the caller's, so a check can export as on a chosen day; the row
                    // with the writers' own dates of three days earlier depends on this.
                    context.today = day;
                    // Every export goes through the Aggregation writer, and only the text of its
                    // result is returned; its status is not looked at here.
                    return writeDocument2004(Writer2004::Aggregation, record, context).text;
                },
                checkTables2004(),
                "schemas/scorm2004_4ed/lomLoose.xsd"};
    }
};

// Runs the sweep on the fixture's folder, with one kind of notice excused together with the reason
// it is allowed.
TEST_F(OpenedLosses2004, EveryTextOfAFileIsExportedOrNamed)
{
    // Set before the sweep's exports run, as the table test below sets it before its row loop.
    failOnUnanswered = false;
    // The status outside the recommended list is the one excused kind: the reason given is that
    // the editor takes such a status only from a file and says so on each opening.
    expectEveryLossNamed(binding(), dialogs, path(QString()),
                         {{readers::kStatusNotRecommended, "the editor takes a status outside its list only from a "
                                                           "file, and says so each time"}});
}

// What each shape of a real record that the editor cannot hold is named as, on a record of its own; the last
// row is a classification fragment read back.
TEST_F(OpenedLosses2004, EachLossIsNamedInItsOwnWords)
{
    // Builds a vocabulary element; vocabulary("role", "LOMv1.0", "author") gives
    // "<role><source>LOMv1.0</source><value>author</value></role>".
    const auto vocabulary = [](const char *element, const char *source, const char *value) {
        return QStringLiteral("<%1><source>%2</source><value>%3</value></%1>")
            .arg(QLatin1String(element), QLatin1String(source), QLatin1String(value));
    };
    // A lifeCycle or metaMetadata contribution: the role, a vCard entity whose FN line is the
    // name, then the date text as given, empty when there is none.
    const auto contribution = [&](const char *role, const char *name, const QString &date) {
        // Since the name is pasted after "FN:", a name holding newlines carries further vCard
        // lines, as the first rows use to test the lines left out of a person.
        return "<contribute>" + vocabulary("role", "LOMv1.0", role) + "<entity>BEGIN:VCARD\nFN:" + QString::fromUtf8(name) +
               "\nEND:VCARD</entity>" + date + "</contribute>";
    };
    // Wraps a body in an IEEE LOM root of the namespace this binding reads without a namespace
    // notice.
    const auto lom = [](const QString &body) { return "<lom xmlns=\"http://ltsc.ieee.org/xsd/LOM\">" + body + "</lom>"; };
    // A record whose general holds only the title; the categories are pasted after the general
    // closes, so they must not close it themselves.
    const auto titled = [&](const QString &title, const QString &categories = {}) {
        return lom("<general><title><string>" + title + "</string></title></general>" + categories);
    };
    // A contribution as the export writes it, blanks between elements left out.
    const auto written = [](const QString &role, const QString &name) {
        // The entity's line breaks appear here as single blanks, and the piece stops after the
        // entity so it matches whatever the export writes after it.
        return "<contribute><role><source>LOMv1.0</source><value>" + role +
               "</value></role><entity> BEGIN:VCARD FN: " + name + " END:VCARD </entity>";
    };
    // A record of the Spanish profile whose difficulty is given by MACE.
    const auto sources = [&] {
        // Three vocabularies carry the Spanish profile's source (structure, the author role and
        // context) and one carries MACE's (difficulty), which is where the notices' "(3 values)"
        // and "(1 value)" come from.
        const char *source = "LOM-ESv1.0";
        // The text begins inside the general and closes it, so it is passed as a row's categories;
        // rows may append a classification after it.
        return "<structure><source>" + QLatin1String(source) + "</source><value>hierarchical</value></structure>" +
               "</general><lifeCycle><contribute>" + vocabulary("role", source, "author") +
               "<entity>BEGIN:VCARD\nFN:Ann\nEND:VCARD</entity></contribute></lifeCycle><educational>" +
               vocabulary("context", source, "school") + vocabulary("difficulty", "MACEv1.0", "easy") + "</educational>";
    };
    // A package of `count` resources, each with a record, and the line that names the records after the first.
    const auto package = [&](int count) {
        // Every resource gets a record: the first is titled "Resource 1" and the rest "Another",
        // so the title read back shows it was the first that was kept.
        QString resources;
        // Resource 8 alone also carries a lifeCycle status of "Approved", a status outside the
        // editor's list, inside one of the records that are not read.
        for (int i = 1; i <= count; ++i)
            resources += QStringLiteral("<resource identifier=\"RES-%1\"><metadata>").arg(i) +
                         titled(i == 1 ? "Resource 1" : "Another",
                                i == 8 ? "<lifeCycle><status><value>Approved</value></status></lifeCycle>" : "") +
                         "</metadata></resource>";
        // The manifest has neither an identifier nor organizations, so every record sits at
        // resource level.
        return "<manifest xmlns=\"http://www.imsglobal.org/xsd/imscp_v1p1\"><resources>" + resources +
               "</resources></manifest>";
    };
    // The line names resources 2 up to at most 21, so never more than twenty: recordsLine(22)
    // names RES-2 to RES-21 and adds ", … (21 in all)", while recordsLine(21) names the same
    // twenty and adds nothing.
    const auto recordsLine = [](int count) {
        QStringList places;
        // The loop starts at 2 because the first record is the one read and is never named.
        for (int i = 2; i <= std::min(count, 21); ++i)
            places << QStringLiteral("resource \"RES-%1\"").arg(i);
        // The counts are count - 1 in both places, the records left out rather than the resources
        // of the package.
        return QStringLiteral("Only the first metadata record of a file is read. Left out of your imported file: %1 more "
                              "records, in ")
                   .arg(count - 1) +
               places.join(QStringLiteral(", ")) + (count > 21 ? QStringLiteral(", \u2026 (%1 in all)").arg(count - 1) : "");
    };
    // A record of the IEEE LOM form whose general, lifeCycle, metaMetadata and educational the editor reads.
    const QString lomBody = "<general><identifier><catalog>URI</catalog><entry>G-1</entry></identifier><title><string>"
                            "Shape</string></title></general><lifeCycle><version><string>1.0</string></version>"
                            "</lifeCycle><metaMetadata>" + contribution("creator", "Cy", {}) +
                            "</metaMetadata><educational><typicalLearningTime><duration>PT1H</duration>"
                            "</typicalLearningTime></educational>";
    // The shared start of the two description strings; the notice's excerpt runs on past it into
    // the left-out second string, "… card for…", so which string was dropped shows in the expected
    // text.
    const QString description = QStringLiteral("The learners will each make a business card ");
    // The 150 characters that two descriptions of one series begin with.
    const QString series = QStringLiteral("Recurso educativo abierto ").repeated(5) + QStringLiteral("para el alumnado de ");
    // Contributions dated on `count` days, and the line that names them.
    const auto dated = [&](int count) {
        // Days run 2001-01-01 up to 2001-01-count, zero-padded to two digits, so each count the
        // rows use (20, 21, 25) gives valid January dates.
        QString dates;
        for (int i = 1; i <= count; ++i)
            dates += contribution("author", "Ann", QStringLiteral("<date><dateTime>2001-01-%1</dateTime></date>")
                                                       .arg(i, 2, 10, QLatin1Char('0')));
        // Closes the general itself and holds only the lifeCycle, so it is passed as the
        // categories.
        return "</general><lifeCycle>" + dates + "</lifeCycle>";
    };
    // Lists at most the first twenty days and adds the tail only past twenty; unlike recordsLine
    // the number in brackets is count itself, since every date is lost: datesLine(21) lists days
    // 01 to 20 and ends ", … (21 in all)".
    const auto datesLine = [](int count) {
        QStringList days;
        for (int i = 1; i <= std::min(count, 20); ++i)
            days << QStringLiteral("2001-01-%1").arg(i, 2, 10, QLatin1Char('0'));
        // The fixed part of the notice; every date sits under "<lifecycle> contribute/date"
        // because dated puts them all in lifeCycle contributions.
        return "The export writes its own dates and date descriptions. Dates of your imported file that are not "
               "kept: <lifecycle> contribute/date: " +
               days.join(QStringLiteral(", ")) + (count > 20 ? QStringLiteral(", \u2026 (%1 in all)").arg(count) : "");
    };
    // `count` general keywords holding a comma, and the line that names them, the first twenty of them.
    const auto commaKeywords = [](int count) {
        // Each keyword, "k1, x" and on, holds a comma, so each is one the export splits.
        QString keywords;
        for (int i = 1; i <= count; ++i)
            keywords += QStringLiteral("<keyword><string>k%1, x</string></keyword>").arg(i);
        // The keywords follow the title directly, and the text closes the general, so it is passed
        // as the categories.
        return keywords + "</general>";
    };
    // Quotes each keyword as the notice does, the first twenty of them, then the same tail as
    // datesLine with the full count.
    const auto splitLine = [](int count) {
        QStringList shown;
        for (int i = 1; i <= std::min(count, 20); ++i)
            shown << QStringLiteral("\"k%1, x\"").arg(i);
        return "The export writes a keyword holding a comma as one keyword for each part between commas. Keywords of "
               "your imported file that are split: " +
               shown.join(QStringLiteral(", ")) + (count > 20 ? QStringLiteral(", \u2026 (%1 in all)").arg(count) : "");
    };
    // One row per shape of record. Each row's notices come in the order the opening gives them.
    // The rows on repeats show that the last of a repeated field of one value is kept and the
    // earlier ones are named: of three descriptions, "First" and "Second" are named and "Third" is
    // kept.
    const struct {
        // Given to SCOPED_TRACE, so a failing expectation names its row.
        const char *what;
        // The loop writes the general's opening and the title but no closing tag, so every
        // categories text closes the general itself, either at its start or after elements that
        // belong in the general.
        QString categories; // after the title in the general element
        // One entry per notice; several sections of one notice are joined by "\r\r" inside a
        // single entry, as in the rows on languages and dates.
        QStringList notices;
        // When not empty, the whole file is written as it stands and the categories are not used.
        QString file = {}; // the whole record, in place of the categories
        // What the opened record's title must be: a different one shows which of several records
        // or general elements was read, or that blanks were kept as read.
        QString title = QStringLiteral("Shape");
        // Each piece must be found in the export; an empty list checks nothing of this kind.
        QStringList exported = {}; // pieces its export holds, blanks between elements left out
    } rows[] = {
        {"a vCard of many lines, and one with an empty ORG",
         "</general><lifeCycle>" +
             contribution("author", "Ana Ortiz\nN:Ortiz;Ana\nORG:Cellworks\nEMAIL;INTERNET:ana@cellworks.example\n"
                                    "TEL:+34 600 000 000\nADR:;;Calle Mayor 1;Madrid\nURL:https://cellworks.example\n"
                                    "NOTE:Lead author",
                          {}) +
             contribution("publisher", "Cellworks Press\nORG:", {}) + "</lifeCycle>",
         {"The export writes each person by name alone. Lines of their vCards left out of your imported file: "
          "<lifecycle> contribute: \"ORG:Cellworks\", \"EMAIL;INTERNET:ana@cellworks.e\u2026\", \"TEL:+34 600 000 000\", "
          "\"ADR:;;Calle Mayor 1;Madrid\", \"URL:https://cellworks.example\", \"NOTE:Lead author\""}},
        {"vCards whose FN, N and other lines are folded, in version 2.1 and 3.0: the names are kept whole",
         "</general><lifeCycle>" +
             contribution("author", "Ann\n Author\nN:Author;\n Ann\nNOTE:\n Room: 4B, second floor", {}) +
             contribution("publisher",
                          "Cell\n works Press\nVERSION:3.0\nN:Press;Cell\n works\nEMAIL:press@cell\n works.example", {}) +
             "</lifeCycle>",
         {"The export writes each person by name alone. Lines of their vCards left out of your imported file: "
          "<lifecycle> contribute: \"NOTE: Room: 4B, second floor\", \"EMAIL:press@cellworks.example\""}},
        {"three URL lines of a vCard that begin alike",
         "</general><lifeCycle>" +
             contribution("author", "Ann\nURL;TYPE=work:http://www.canal.example/people/ann\n"
                                    "URL;TYPE=work:http://www.canal.example/courses/cells\n"
                                    "URL;TYPE=work:http://www.canal.example/courses/cells-and-tissues-of-the-body-in-depth"
                                    "-for-learners-of-every-age",
                          {}) +
             "</lifeCycle>",
         {"The export writes each person by name alone. Lines of their vCards left out of your imported file: "
          "<lifecycle> contribute: \"URL;TYPE=work:http://www.canal.example/people/ann\", "
          "\"URL;TYPE=work:http://www.canal.example/courses/cells\", "
          "\"URL;TYPE=work:http://www.canal.example/courses/cells-and-tissues-of-the-body-in-depth-for-learners-o\u2026\""}},
        {"a manifest whose item, resource and file each hold a record",
         {},
         {"Only the first metadata record of a file is read. Left out of your imported file: 2 more records, in "
          "resource \"RES-1\", file \"cells.html\""},
         "<manifest xmlns=\"http://www.imsglobal.org/xsd/imscp_v1p1\" identifier=\"M-1\"><organizations><organization "
         "identifier=\"ORG-1\"><item identifier=\"ITEM-1\" identifierref=\"RES-1\"><title>Cells</title><metadata>" +
             titled("Shape") +
             "</metadata></item></organization></organizations><resources><resource identifier=\"RES-1\" "
             "type=\"webcontent\" href=\"cells.html\"><metadata>" +
             titled("The resource") + "</metadata><file href=\"cells.html\"><metadata>" + titled("The page") +
             "</metadata></file></resource></resources></manifest>"},
        {"a package of 21 resource-level records: the first is read, and the others named",
         {},
         {recordsLine(21)},
         package(21),
         "Resource 1"},
        {"a package of 22 resource-level records: the first is read, and twenty of the others named",
         {},
         {recordsLine(22)},
         package(22),
         "Resource 1"},
        {"an extension's general element before the record's own",
         {},
         {"Unsupported element found in your imported file <lom>: o:ext"},
         "<lom xmlns=\"http://ltsc.ieee.org/xsd/LOM\" xmlns:o=\"urn:example:other\"><o:ext><o:general>OTHER</o:general>"
         "</o:ext><general><title><string>Own title</string></title><keyword><string>own</string></keyword></general>"
         "</lom>",
         "Own title"},
        {"a record whose namespace is written wrong",
         {},
         {"The metadata record's namespace is not one this program knows; it is read as SCORM 2004. Namespace of your "
          "imported file: \"http://ltsc.ieee.orsd/LOM\""},
         "<lom xmlns=\"http://ltsc.ieee.orsd/LOM\"><general><title><string>Shape</string></title><keyword><string>own"
         "</string></keyword></general><lifeCycle><version><string>1.0</string></version></lifeCycle></lom>"},
        {"a file whose first lom element is of a foreign namespace",
         {},
         {},
         "<metadata><lom xmlns=\"urn:example:foreign\"><general><title>OTHER</title></general></lom>" +
             titled("Shape", "<lifeCycle><version><string>1.0</string></version></lifeCycle>") + "</metadata>"},
        {"a record whose lom holds a general element of another metadata namespace before its own",
         {},
         {"Unsupported element found in your imported file <lom>: imsmd:general"},
         "<lom xmlns=\"http://ltsc.ieee.org/xsd/LOM\" xmlns:imsmd=\"http://www.imsglobal.org/xsd/imsmd_rootv1p2p1\">"
         "<imsmd:general><imsmd:title><imsmd:langstring>OTHER</imsmd:langstring></imsmd:title></imsmd:general><general>"
         "<title><string>Shape</string></title><keyword><string>own</string></keyword></general></lom>"},
        {"a record whose lom holds a general element of the IMS Meta-Data namespace alone",
         {},
         {},
         "<lom xmlns=\"http://ltsc.ieee.org/xsd/LOM\" xmlns:imsmd=\"http://www.imsglobal.org/xsd/imsmd_v1p2\">"
         "<imsmd:general><imsmd:title><imsmd:langstring>Shape</imsmd:langstring></imsmd:title></imsmd:general></lom>"},
        {"a general element nested in the educational category before the record's own",
         {},
         {"Unsupported element found in your imported file <education>: general"},
         lom("<educational><general><title><string>Nested</string></title></general></educational><general><title>"
             "<string>Own title</string></title></general>"),
         "Own title"},
        {"a record of the Spanish profile, with a MACE vocabulary",
         sources(),
         {"The export writes every vocabulary with the source \"LOMv1.0\". Sources of your imported file that are not "
          "kept: \"LOM-ESv1.0\" (3 values), \"MACEv1.0\" (1 value)"}},
        {"a classification in en-US beside general strings in Spanish",
         "<description><string language=\"es\">C\u00e9lulas</string></description></general><classification>" +
             vocabulary("purpose", "LOMv1.0", "discipline") +
             "<description><string language=\"en-US\">Biology</string></description></classification>",
         {"Every language but those of the classifications is written as \"x-none\". Languages of your imported file "
          "that are not kept: es"}},
        // The classification keeps its languages as it stands; every other field is written in "x-none".
        {"a classification in en-US and fr-CA beside general fields in en-US and a general language fr-CA",
         "<language>fr-CA</language><description><string language=\"en-US\">Cells</string></description><keyword>"
         "<string language=\"en-US\">cell</string></keyword></general><classification>" +
             vocabulary("purpose", "LOMv1.0", "discipline") +
             "<description><string language=\"en-US\">Biology</string><string language=\"fr-CA\">Biologie</string>"
             "</description></classification>",
         {"Every language but those of the classifications is written as \"x-none\". Languages of your imported file "
          "that are not kept elsewhere: fr-CA, en-US"},
         {},
         QStringLiteral("Shape"),
         {"<language>x-none</language><description><string language=\"x-none\">Cells</string></description><keyword>"
          "<string language=\"x-none\">cell</string></keyword>",
          "<description><string language=\"en-US\">Biology</string><string language=\"fr-CA\">Biologie</string>"
          "</description>"}},
        {"general keywords holding commas, one of them twice",
         "<keyword><string>Sarbanes, Oxley</string></keyword><keyword><string>audit</string></keyword><keyword><string>"
         "health, safety and welfare</string></keyword><keyword><string>Sarbanes, Oxley</string></keyword></general>",
         {"The export writes a keyword holding a comma as one keyword for each part between commas. Keywords of your "
          "imported file that are split: \"Sarbanes, Oxley\", \"health, safety and welfare\""},
         {},
         QStringLiteral("Shape"),
         {"<keyword><string language=\"x-none\">Sarbanes</string></keyword><keyword><string language=\"x-none\">"
          "Oxley</string></keyword><keyword><string language=\"x-none\">audit</string></keyword><keyword><string "
          "language=\"x-none\">health</string></keyword><keyword><string language=\"x-none\">safety and welfare"
          "</string></keyword>"}},
        // The general writes an empty part as an empty keyword: the line says no other writing, as a classification's
        // does.
        {"a general keyword with an empty part", "<keyword><string>audit,,health</string></keyword></general>",
         {"The export writes a keyword holding a comma as one keyword for each part between commas. Keywords of your "
          "imported file that are split: \"audit,,health\""}},
        {"23 general keywords holding commas", commaKeywords(23), {splitLine(23)}},
        // A second general element is not read: none of its keywords is split, also where the export holds each part.
        {"a keyword holding a comma in a second general element, its parts keywords of the first",
         "<keyword><string>Sarbanes</string></keyword><keyword><string>Oxley</string></keyword></general><general>"
         "<keyword><string>Sarbanes, Oxley</string></keyword></general>",
         {"Each of these fields holds one value. Repeated elements left out of your imported file: <general>: "
          "\"Sarbanes, Oxley\""}},
        {"a classification keyword holding a comma: the classification is written as it stands",
         "</general><classification>" + vocabulary("purpose", "LOMv1.0", "discipline") +
             "<keyword><string>safety</string></keyword><keyword><string>health, safety and welfare</string></keyword>"
             "</classification>",
         {},
         {},
         QStringLiteral("Shape"),
         {"<keyword><string>safety</string></keyword><keyword><string>health, safety and welfare</string></keyword>"
          "</classification>"}},
        {"two strings of a description that begin with the same 40 characters",
         "<description><string language=\"en\">" + description + "with their name</string><string language=\"en\">" +
             description + "for the group</string></description></general>",
         {"Only the first string of each field was read. Strings left out of your imported file: <general> description "
          "(en, as the first string): \"The learners will each make a business card for\u2026\"\r\rEvery language is "
          "written as \"x-none\". Languages of your imported file that are not kept: en"}},
        {"repeats of a field of one value",
         "<identifier><catalog>URI</catalog><entry>A-1</entry></identifier><identifier><catalog>ISBN</catalog>"
         "<entry>B-2</entry></identifier><description><string>First</string></description><description><string>"
         "Second</string></description><description><string>Third</string></description></general><educational>" +
             vocabulary("context", "LOMv1.0", "school") + vocabulary("context", "LOMv1.0", "training") +
             "</educational>",
         {"Each of these fields holds one value. Repeated elements left out of your imported file: <general> "
          "identifier: \"URI A-1\"; <general> description: \"First\", \"Second\"; <educational> context: "
          "\"school\""}},
        {"a yes-or-no vocabulary with another value",
         "</general><rights>" +
             vocabulary("copyrightAndOtherRestrictions", "LOM-ESv1.0", "creative commons: attribution - share alike") +
             "</rights>",
         {"Unsupported value found in your imported file <rights>: copyrightAndOtherRestrictions \"creative commons: "
          "attribution - share alike\""}},
        {"values outside the lists that the record keeps and writes back with the source \"LOMv1.0\"",
         vocabulary("structure", "LOMv1.0", "Hierarchical") + "</general><lifeCycle>" +
             contribution("Creator", "Ann", {}) + contribution("Technical Implementer", "Bo", {}) +
             "</lifeCycle><metaMetadata>" + contribution("provider", "Cy", {}) +
             contribution("subject matter expert", "Di", {}) + "</metaMetadata><educational>" +
             vocabulary("context", "LOMv1.0", "classroom") + "</educational>",
         {"Unsupported value found in your imported file <general>: structure \"Hierarchical\"; <lifecycle>: role "
          "\"Creator\", \"Technical Implementer\"; <metametadata>: role \"provider\", \"subject matter expert\"; "
          "<educational>: context \"classroom\""}},
        {"a contribution without a person",
         "</general><lifeCycle>" + contribution("author", "Ann", {}) +
             "<contribute>" + vocabulary("role", "LOMv1.0", "editor") + "</contribute></lifeCycle>",
         {"Each contribution is kept with its person. Contributions without a person left out of your imported "
          "file: <lifecycle> contribute: \"editor\""}},
        {"person elements that name no one, and contributions without a person holding repeats",
         "</general><lifeCycle>" + contribution("author", "Ann", {}) + "<contribute>" +
             vocabulary("role", "LOMv1.0", "editor") + "<entity></entity></contribute><contribute>" +
             vocabulary("role", "LOMv1.0", "publisher") + vocabulary("role", "LOMv1.0", "validator") +
             "<entity>BEGIN:VCARD\nEND:VCARD</entity></contribute><contribute>" +
             vocabulary("role", "LOMv1.0", "initiator") + vocabulary("role", "LOMv1.0", "terminator") +
             "</contribute></lifeCycle>",
         {"Unsupported element found in your imported file <lifecycle>: entity",
          "Each contribution is kept with its person. Contributions without a person left out of your imported "
          "file: <lifecycle> contribute: \"editor\", \"publisher\", \"initiator terminator\""}},
        {"strings that say what the first one says once blanks are simplified",
         "</general>", {}, lom("<general><title><string>Cells\n   of life</string><string language=\"x-none\">Cells of "
                               "life</string></title></general>"),
         "Cells\n   of life"},
        {"nine vocabularies without a value element and two unsupported elements: three boxes",
         "<structure>linear</structure><aggregationLevel>2</aggregationLevel><rating>5</rating><stamp/></general>"
         "<educational><interactivityType>active</interactivityType><interactivityLevel>low</interactivityLevel>"
         "<semanticDensity>low</semanticDensity><intendedEndUserRole>learner</intendedEndUserRole><context>school"
         "</context><difficulty>easy</difficulty><learningResourceType>exercise</learningResourceType></educational>",
         {"Unsupported element found in your imported file <general>: rating",
          "Unsupported element found in your imported file <general>: stamp",
          "Unsupported value found in your imported file <general>: structure (no value element); <general>: "
          "aggregationLevel (no value element); <educational>: interactivityType (no value element); <educational>: "
          "interactivityLevel (no value element); <educational>: semanticDensity (no value element); <educational>: "
          "intendedEndUserRole (no value element); <educational>: context (no value element); <educational>: "
          "difficulty (no value element); <educational>: learningResourceType (no value element)"}},
        {"unsupported elements of one kind beyond twenty: counted in one box",
         [] {
             // Twenty-five empty elements x1 to x25 after the title, all of one kind.
             QString many;
             for (int i = 1; i <= 25; ++i)
                 many += QStringLiteral("<x%1/>").arg(i);
             return many + "</general>";
         }(),
         [] {
             // The first twenty notices of the kind come one by one, each naming its element.
             QStringList shown;
             for (int i = 1; i <= 20; ++i)
                 shown << QStringLiteral("Unsupported element found in your imported file <general>: x%1").arg(i);
             // The five past twenty are counted in one further notice that quotes the first of
             // them, x21.
             return shown << "Only the first twenty notices of each kind are shown. Not shown: 5 more like "
                             "\"Unsupported element found in your imported file <general>: x21\"";
         }()},
        {"strings that say what the first one says, and the writers' own dates of an earlier day",
         "</general><technical><otherPlatformRequirements><string>editor: Authoring Tool 2.1</string><string>"
         "editor: Authoring Tool 2.1</string><string>editor: Authoring Tool 2.1</string></otherPlatformRequirements>"
         "</technical><lifeCycle>" +
             contribution("author", "Ann",
                          "<date><dateTime>" + documentDate2004(QDate::currentDate().addDays(-3)) +
                              "</dateTime><description><string>Date Description</string></description></date>") +
             "</lifeCycle>",
         {}},
        {"languages and dates",
         "<language>es</language><keyword><string language=\"it\">celle</string></keyword></general><lifeCycle>" +
             contribution("author", "Ann",
                          "<date><dateTime>2006-01-01</dateTime><description><string>created</string>"
                          "</description></date>") +
             contribution("author", "Bo", "<date><dateTime>2021-09-01</dateTime></date>") + "</lifeCycle>",
         {"Every language is written as \"x-none\". Languages of your imported file that are not kept: es, it\r\rThe "
          "export writes its own dates and date descriptions. Dates of your imported file that are not kept: "
          "<lifecycle> contribute/date: 2006-01-01, 2021-09-01"}},
        {"twenty dates: all of them", dated(20), {datesLine(20)}},
        {"dates beyond twenty: the first ones and their number", dated(21), {datesLine(21)}},
        {"many dates", dated(25), {datesLine(25)}},
        {"identifiers written as the general one",
         "<identifier><catalog>URI</catalog><entry>G-1</entry></identifier></general><metaMetadata><identifier>"
         "<catalog>URI</catalog><entry>MM-9</entry></identifier></metaMetadata><relation>" +
             vocabulary("kind", "LOMv1.0", "ispartof") +
             "<resource><identifier><catalog>URI</catalog><entry>R-7</entry></identifier><description><string>Parent"
             "</string></description></resource></relation>",
         {"These identifiers are written as the general identifier. Identifiers left out of your imported file: "
          "<metametadata> identifier: \"MM-9\"; <relation> resource/identifier: \"R-7\""}},
        {"descriptions of a duration and a typical learning time of the file's own",
         "</general><technical><duration><duration>PT10M</duration><description><string>This field isn't really "
         "applicable to the course as a whole</string></description></duration></technical><educational>"
         "<typicalLearningTime><duration>PT1H</duration><description><string>Academic Training Hours (Distance "
         "Learning)</string></description></typicalLearningTime></educational>",
         {"The export writes its own descriptions of durations and learning times. Descriptions of your imported "
          "file that are not kept: <technical> duration/description: \"This field isn't really applic\u2026\"; "
          "<educational> typicalLearningTime/description: \"Academic Training Hours (Dista\u2026\""}},
        {"three metadata schemas, two of them the writers' own",
         "</general><metaMetadata><metadataSchema>LOMv1.0</metadataSchema><metadataSchema>ADLv1.0</metadataSchema>"
         "<metadataSchema>SCORM_CAM_v1.3</metadataSchema></metaMetadata>",
         {"The export writes its own metadata schemas. Metadata schemas of your imported file that are not kept: "
          "<metametadata> metadataSchema: \"ADLv1.0\""}},
        {"a meta-metadata identifier whose catalog is the general entry",
         "<identifier><catalog>URI</catalog><entry>TBD</entry></identifier></general><metaMetadata><identifier>"
         "<catalog>TBD</catalog><entry>TBD</entry></identifier></metaMetadata>",
         {"These identifiers are written as the general identifier. Identifiers left out of your imported file: "
          "<metametadata> identifier: \"TBD\""}},
        {"a meta-metadata identifier whose entry is another text of the record",
         "<identifier><catalog>URI</catalog><entry>G-1</entry></identifier></general><metaMetadata><identifier>"
         "<catalog>URI</catalog><entry>Shape</entry></identifier></metaMetadata>",
         {"These identifiers are written as the general identifier. Identifiers left out of your imported file: "
          "<metametadata> identifier: \"Shape\""}},
        {"comments inside the structure and a vocabulary",
         "<structure><!-- from the catalogue --><source>LOMv1.0</source><value>hierarchical</value></structure>"
         "</general><educational><context><!-- as taught --><source>LOMv1.0</source><value>school</value></context>"
         "</educational>",
         {}},
        {"two descriptions that agree over their first 150 characters",
         "<description><string>" + series + "Lengua primer ciclo de Primaria. REA Andalucia.</string></description>"
         "<description><string>" + series + "Matematicas segundo ciclo de Primaria. REA Andalucia.</string>"
         "</description></general>",
         {"Each of these fields holds one value. Repeated elements left out of your imported file: <general> "
          "description: \"\u2026 Lengua primer ciclo de Primaria. REA Andalucia.\""}},
        {"an identifier left out whose entry is the location",
         "<identifier><catalog>URI</catalog><entry>http://www.algonquincollege.com/distance/certfs.html</entry>"
         "</identifier><identifier><catalog>POOL</catalog><entry>000SamplePoolRefernece#</entry></identifier>"
         "</general><technical><location>http://www.algonquincollege.com/distance/certfs.html</location></technical>",
         {"Each of these fields holds one value. Repeated elements left out of your imported file: <general> "
          "identifier: \"URI http://www.algonquincollege.com/distance/certfs.html\""}},
        {"a value the editor has no place for",
         "</general><technical><requirement><orComposite>" + vocabulary("type", "LOMv1.0", "operating system") +
             vocabulary("name", "LOMv1.0", "ms-windows") +
             "<minimumVersion>95</minimumVersion></orComposite></requirement></technical>",
         {"Values left out of your imported file: <technical> requirement/orComposite/minimumVersion: \"95\""}},
        {"a LOM record in no namespace that does not name SCORM_CAM_v1.3",
         {},
         {"The metadata record's namespace is not one this program knows; it is read as SCORM 2004. Namespace of your "
          "imported file: no namespace"},
         "<lom>" + lomBody + "</lom>"},
        {"a LOM record in the draft binding's namespace",
         {},
         {"The metadata record's namespace is not one this program knows; it is read as SCORM 2004. Namespace of your "
          "imported file: \"http://ltsc.ieee.org/xsd/lomv1.0\""},
         "<lom xmlns=\"http://ltsc.ieee.org/xsd/lomv1.0\">" + lomBody + "</lom>"},
        {"two contexts of the Spanish profile whose kept one is outside its list",
         "</general><educational>" + vocabulary("context", "LOM-ESv1.0", "presencial") +
             vocabulary("context", "LOM-ESv1.0", "classroom") + "</educational>",
         {"Unsupported value found in your imported file <educational>: context \"classroom\"\r\rEach of these fields "
          "holds one value. Repeated elements left out of your imported file: <educational> context: \"presencial\"\r\r"
          "The export writes every vocabulary with the source \"LOMv1.0\". Sources of your imported file that are not "
          "kept: \"LOM-ESv1.0\" (1 value)"}},
        {"sources of a taxon path and of a classification in LOMv1.0 keep no source of their own",
         sources() + "<classification>" + vocabulary("purpose", "LOMv1.0", "discipline") +
             "<taxonPath><source><string>ACM</string></source><taxon><id>1</id></taxon></taxonPath></classification>",
         {"The export writes every vocabulary with the source \"LOMv1.0\". Sources of your imported file that are not "
          "kept: \"LOM-ESv1.0\" (3 values), \"MACEv1.0\" (1 value)"}},
        // A classification is written as it stands, but for text where the schema allows none: everywhere but in
        // its strings, ids and a purpose's source and value.
        {"stray characters in a classification and each of its parts, beside their elements and as character data; "
         "an element of another namespace in it keeps its text",
         "</general><classification>w <purpose>v <source>LOMv1.0</source><value>idea</value></purpose><taxonPath>"
         "\n  v\n  <source>v <string>Bloom</string></source><taxon>v <id>1</id><entry><string>Knowledge</string>"
         "<![CDATA[v]]></entry></taxon></taxonPath><description><string>Cells</string> v</description><keyword>v"
         "<string>cell</string></keyword><o:keyword xmlns:o=\"urn:o\">k</o:keyword></classification>",
         {"Values left out of your imported file: <classification>: \"w\"; <classification> purpose: \"v\"; "
          "<classification> taxonPath: \"v\"; <classification> taxonPath/source: \"v\"; <classification> "
          "taxonPath/taxon: \"v\"; <classification> taxonPath/taxon/entry: \"v\"; <classification> description: "
          "\"v\"; <classification> keyword: \"v\""},
         {},
         QStringLiteral("Shape"),
         {"<classification><purpose><source>LOMv1.0</source><value>idea</value></purpose><taxonPath><source><string>"
          "Bloom</string></source><taxon><id>1</id><entry><string>Knowledge</string></entry></taxon></taxonPath>"
          "<description><string>Cells</string></description><keyword><string>cell</string></keyword><o:keyword "
          "xmlns:o=\"urn:o\">k</o:keyword></classification>"}},
        {"a record of the Spanish profile whose classification, written as it stands, keeps its source",
         sources() + "<classification>" + vocabulary("purpose", "LOM-ESv1.0", "discipline") + "</classification>",
         {"The export writes every vocabulary but those of the classifications with the source \"LOMv1.0\". Sources "
          "of your imported file that are not kept: \"LOM-ESv1.0\" (3 values), \"MACEv1.0\" (1 value)"}},
        {"a manifest without an identifier: the further record stands in its metadata",
         {},
         {"Only the first metadata record of a file is read. Left out of your imported file: 1 more record, in "
          "metadata"},
         "<manifest xmlns=\"http://www.imsglobal.org/xsd/imscp_v1p1\"><metadata>" + titled("Shape") + titled("Other") +
             "</metadata></manifest>"},
        {"a record of the 1.2 form in no namespace, read as SCORM 2004 for the SCORM_CAM_v1.3 in its text",
         {},
         {"The metadata record's namespace is not one this program knows; it is read as SCORM 2004. Namespace of your "
          "imported file: no namespace"},
         "<lom><general><title><langstring>Shape</langstring></title><description><langstring>SCORM_CAM_v1.3"
         "</langstring></description></general></lom>"},
        // A stray character before or after a role's value: the contribution is kept, the character alone named.
        {"a stray character before a role's value in a contribution whose person the next one gives, and after one",
         "</general><lifeCycle><contribute>" +
             vocabulary("role", "LOMv1.0", "publisher").replace("<value>", "v <value>") +
             "</contribute><contribute><entity>BEGIN:VCARD\nFN:Ann\nEND:VCARD</entity></contribute></lifeCycle>"
             "<metaMetadata>" + contribution("creator", "Cy", {}).replace("</value>", "</value> v") + "</metaMetadata>",
         {"Values left out of your imported file: <lifecycle> contribute/role: \"v\"; <metametadata> contribute/role: "
          "\"v\""},
         {},
         QStringLiteral("Shape"),
         {"</status>" + written("publisher", "Ann"), "</identifier>" + written("creator", "Cy")}},
        {"a stray character after a role's value, and before one in a contribution whose person the next one gives",
         "</general><lifeCycle>" + contribution("author", "Ann", {}).replace("</value>", "</value> v") +
             "</lifeCycle><metaMetadata><contribute>" +
             vocabulary("role", "LOMv1.0", "validator").replace("<value>", "v <value>") +
             "</contribute><contribute><entity>BEGIN:VCARD\nFN:Cy\nEND:VCARD</entity></contribute></metaMetadata>",
         {"Values left out of your imported file: <lifecycle> contribute/role: \"v\"; <metametadata> contribute/role: "
          "\"v\""},
         {},
         QStringLiteral("Shape"),
         {"</status>" + written("author", "Ann"), "</identifier>" + written("validator", "Cy")}},
        {"stray characters beside a kept identifier, a duration's description and the kept one of two contexts",
         "<identifier><catalog>URI</catalog><entry>G-1</entry></identifier></general><metaMetadata><identifier>v "
         "<catalog>URI</catalog><entry>G-1</entry></identifier></metaMetadata><technical><duration><duration>PT1H"
         "</duration><description>v <string>Own</string></description></duration></technical><educational>" +
             vocabulary("context", "LOMv1.0", "school") +
             vocabulary("context", "LOMv1.0", "training").replace("<value>", "v <value>") + "</educational>",
         {"Each of these fields holds one value. Repeated elements left out of your imported file: <educational> "
          "context: \"school\"\r\rValues left out of your imported file: <metametadata> identifier: \"v\"; <technical> "
          "duration/description: \"v\"; <educational> context: \"v\"\r\rThe export writes its own descriptions of "
          "durations and learning times. Descriptions of your imported file that are not kept: <technical> "
          "duration/description: \"Own\""}},
        // Stray characters beside the elements of a contribution, a duration or a category: read from their
        // elements, the characters named once, as what they are.
        {"stray characters before a contribution's role, a status's source, a duration, a learning time, an "
         "identifier's catalog, and beside the categories",
         "<identifier>v <catalog>URI</catalog><entry>G-1</entry></identifier></general>v <lifeCycle>" +
             contribution("author", "Ann", {}).replace("<contribute>", "<contribute>v ") +
             vocabulary("status", "LOMv1.0", "final").replace("<status>", "<status>v ") +
             "</lifeCycle><technical>v <duration>v <duration>PT1H</duration></duration></technical><educational>"
             "<typicalLearningTime>v <duration>PT1H30M</duration></typicalLearningTime></educational>",
         {"Unsupported element found in your imported file <lom>: #text",
          "Values left out of your imported file: <general> identifier: \"v\"; <lifecycle> contribute: \"v\"; "
          "<lifecycle> status: \"v\"; <technical>: \"v\"; <technical> duration: \"v\"; <educational> "
          "typicalLearningTime: \"v\""},
         {},
         QStringLiteral("Shape"),
         {"<identifier><catalog>URI</catalog><entry>G-1</entry></identifier>",
          "<value>final</value></status>" + written("author", "Ann"),
          "<technical><location></location><duration><duration>P00Y00M00DT1H00M00S</duration>",
          "<typicalLearningTime><duration>P00Y00M00DT1H30M00S</duration>"}},
    };
    // Set before the row loop so the exports of every row run under it.
    failOnUnanswered = false;
    for (const auto &row : rows) {
        // Names the row in every failure within this pass of the loop.
        SCOPED_TRACE(row.what);
        // Either the row's whole file, or a LOM record holding the title "Shape" and the row's
        // categories.
        writeFile(QStringLiteral("shape.xml"),
                  (!row.file.isEmpty() ? row.file
                                       : "<lom xmlns=\"http://ltsc.ieee.org/xsd/LOM\"><general><title><string>Shape"
                                         "</string></title>" +
                                             row.categories + "</lom>")
                      .toUtf8());
        // Opens into a cleared record, so each field read back comes from this file alone.
        const ImportResult2004 opened = importMetadataFile2004(path(QStringLiteral("shape.xml")), clearedRecord2004());
        // Every row's file opens; what is lost is told through notices, never by refusing the
        // file.
        EXPECT_TRUE(opened.ok);
        // For the package rows this is "Resource 1", for the rows with a foreign general first it
        // is "Own title", and for the row of simplified blanks it is the first string with its
        // line break kept.
        EXPECT_EQ(opened.record.titleText, row.title);
        // Only the notices' texts are compared here; the full notices go to the export checks
        // below.
        QStringList notices;
        for (const Notice &n : opened.notices)
            notices << n.text;
        // Joined with newlines and compared as std::string, so a failure prints both lists in full
        // and any difference in order, count or wording shows.
        EXPECT_EQ(notices.join(u'\n').toStdString(), row.notices.join(u'\n').toStdString());
        // Exported, it keeps what the notices do not name; its export, opened, names nothing this opening did not.
        EXPECT_EQ(unnamedLossesOfExport(binding(), dialogs, path(QStringLiteral("shape.xml")), opened.notices),
                  QStringList());
        // The file is loaded again for the checks that take the parsed document rather than its
        // path.
        const LoadedMetadata loaded = loadMetadataFile2004(path(QStringLiteral("shape.xml")));
        // The check lists each expected piece missing from the export; joined, an empty string
        // means every piece was found.
        EXPECT_EQ(piecesNotExported(binding(), *loaded.document, row.exported).join(u'\n').toStdString(), "");
        // The check gives no value when the export is valid against the binding's schema, and
        // value_or turns that into the empty text expected.
        EXPECT_EQ(exportInvalidity(binding(), *loaded.document, path(QString())).value_or(QString()).toStdString(), "");
        // Exports as on today and opens the export again, with the not-recommended status excused
        // as in the sweep but without a reason.
        EXPECT_EQ(namedOnlyWhenReopened(binding(), dialogs, *loaded.document, opened.notices, QDate::currentDate(),
                                        path(QString()), {{readers::kStatusNotRecommended, ""}}),
                  QStringList());
    }
    // A classification read back shows one description and one purpose.
    Record2004 entry = clearedRecord2004();
    // A fresh list, so the count below holds only what the classification fragment names.
    Notices notices;
    // Two purposes and two descriptions in one fragment read by the classification parser alone,
    // apart from any record.
    ASSERT_TRUE(parseClassification2004(
        "<classification>" + vocabulary("purpose", "LOMv1.0", "discipline") + vocabulary("purpose", "LOMv1.0", "idea") +
            "<description><string>One</string></description><description><string>Two</string></description>"
            "</classification>",
        entry, notices));
    // Both repeats come in a single notice, not one notice per field.
    ASSERT_EQ(notices.size(), 1);
    // The first purpose and the first description are named, so "idea" and "Two", the last of
    // each, are the values the entry keeps.
    EXPECT_EQ(notices[0].text.toStdString(),
              "Each of these fields holds one value. Repeated elements left out of your imported file: "
              "<classification> purpose: \"discipline\"; <classification> description: \"One\"");
}

} // namespace
