/*
 * Checks that opening a SCORM 1.2 metadata file names every part of it that cannot be kept, and
 * that an export of the opened record loses nothing unnamed. The OpenedLosses fixture bundles the
 * loader, an export step, the check tables and a schema path into an OpeningBinding that the
 * exportcheck helpers run. The whole-file test hands that binding to expectEveryLossNamed, with
 * two notices exempted. The table test writes one record per row to shape.xml, compares what the
 * import gives, and runs the export checks on it. It then parses classification fragments
 * directly.
 */
#include "support/testmain.h"

#include "reader_support.h"
#include "support/exportcheck.h"

#include "model12/import12.h"
#include "model12/writer12.h"

#include <QRegularExpression>

using namespace ts;
using namespace ts::test;

namespace {

// Fixture that gives the exportcheck helpers this binding's way of opening a file and exporting
// its record.
class OpenedLosses : public ProgramFolderTest {
protected:
    // How the editor opens a file of this binding and exports its record, on the day given.
    OpeningBinding binding()
    {
        // loadMetadataFile12 is the opening step; the table test also calls it directly to get the
        // document it hands to the export checks.
        return {&loadMetadataFile12,
                [this](const XmlDocument &document, Notices &notices, const QDate &day) {
                    // A fresh cleared record for each call, so no field carries over from an
                    // earlier export.
                    Record12 record = clearedRecord12();
                    // Parsing fills the cleared record from the document, adding any notices to
                    // the caller's list.
                    parseMetadata(document, record, notices);
                    WriteContext12 context;
                    // programDir is the test's folder, the same folder whose temp12 the import
                    // writes its fragments into.
                    context.programDir = path(QString());
                    context.today = day;
                    // Only the written text is returned to the helpers; Writer12::Aggregation
                    // picks the form that is written.
                    return writeDocument12(Writer12::Aggregation, record, context).text;
                },
                checkTables12(),
                "schemas/scorm12/imsmd_rootv1p2p1.xsd"};
    }
};

// Runs the whole-file check with two notices exempted, each paired with its reason: a status
// outside its list, and the classification of a SCORM 2004 record read as SCORM 1.2.
TEST_F(OpenedLosses, EveryTextOfAFileIsExportedOrNamed)
{
    failOnUnanswered = false;
    expectEveryLossNamed(binding(), dialogs, path(QString()),
                         {{readers::kStatusNotRecommended, "the editor takes a status outside its list only from a "
                                                           "file, and says so each time"},
                          {"Unsupported element found in your imported file <lom>: lom:classification",
                           "a SCORM 2004 record read as SCORM 1.2 keeps its classification, in its own namespace, "
                           "as it stands"}});
}

// What each shape of a real record that the editor cannot hold is named as, on a record of its own.
TEST_F(OpenedLosses, EachLossIsNamedInItsOwnWords)
{
    // Builds a langstring carrying its xml:lang attribute, the building block of nearly every
    // row's text.
    const auto lang = [](const char *language, const char *text) {
        return QStringLiteral("<langstring xml:lang=\"%1\">%2</langstring>")
            .arg(QLatin1String(language), QLatin1String(text));
    };
    // vocabulary("role", "LOMv1.0", "Author") gives <role> holding a source and a value, each as
    // an x-none langstring. One row cuts a purpose apart with .mid(9).chopped(10): "<purpose>" is
    // 9 characters and "</purpose>" is 10, so only the source and the value are left, ready to
    // follow a stray character.
    const auto vocabulary = [&](const char *element, const char *source, const char *value) {
        return QStringLiteral("<%1><source>%2</source><value>%3</value></%1>")
            .arg(QLatin1String(element), lang("x-none", source), lang("x-none", value));
    };
    // A general element's coverage given `count` times, and the first of those texts quoted.
    const auto coverages = [&](int count) {
        // Builds count coverage elements whose texts are 1 up to count, so each repeat can be told
        // apart in the notice.
        QString repeats;
        for (int i = 1; i <= count; ++i)
            repeats += "<coverage>" + lang("x-none", QByteArray::number(i).constData()) + "</coverage>";
        return repeats;
    };
    // quotes(3) gives "1", "2", "3", the form a notice uses to list texts left out. With 25
    // coverages the expected notice quotes 1 to 20 and adds "(24 in all)", so the last repeat is
    // the one kept. With 21, all 20 left out are quoted and no count is added; with 22, 21 are
    // left out and the count appears again.
    const auto quotes = [](int count) {
        QStringList quoted;
        for (int i = 1; i <= count; ++i)
            quoted << QStringLiteral("\"%1\"").arg(i);
        return quoted.join(QStringLiteral(", "));
    };
    // A record of the IMS Meta-Data namespace, with the prefix given.
    const auto lom = [](const QString &prefix, const QString &body) {
        // The prefix is given with its colon: "imsmd:" becomes ":imsmd" once chopped(1) drops the
        // colon, so the root declares xmlns:imsmd. An empty prefix gives a plain default xmlns
        // declaration.
        const QString declared = prefix.isEmpty() ? QString() : QLatin1Char(':') + prefix.chopped(1);
        // %1 prefixes both the start tag and the end tag of lom, so the root declares the prefix
        // it uses.
        return QStringLiteral("<%1lom xmlns%2=\"http://www.imsglobal.org/xsd/imsmd_rootv1p2p1\">%3</%1lom>")
            .arg(prefix, declared, body);
    };
    // Every element carries the imsmd prefix, so the result only parses inside lom("imsmd:", ...)
    // or manifest, both of which declare that prefix.
    const auto titled = [&](const char *title) {
        return "<imsmd:general><imsmd:title>" +
               QStringLiteral("<imsmd:langstring xml:lang=\"x-none\">%1</imsmd:langstring>").arg(QLatin1String(title)) +
               "</imsmd:title></imsmd:general>";
    };
    // A content-packaging manifest in its default namespace, with identifier M-1, that also
    // declares the imsmd prefix for the records inside it.
    const auto manifest = [](const QString &body) {
        return "<manifest xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\" xmlns:imsmd=\"http://www.imsglobal.org/"
               "xsd/imsmd_rootv1p2p1\" identifier=\"M-1\">" + body + "</manifest>";
    };
    // The vCard text goes in as given, newlines included, so rows can give folded cards and cards
    // of many lines.
    const auto contribute = [&](const char *role, const char *vcard) {
        return "<contribute>" + vocabulary("role", "LOMv1.0", role) + "<centity><vcard>" + QLatin1String(vcard) +
               "</vcard></centity></contribute>";
    };
    // A contribution as the export writes it, blanks between elements left out.
    const auto written = [&](const char *role, const char *name) {
        // The form the export is expected to write: the card reduced to lower-case begin and end
        // around the name. It has no closing contribute tag, so a row can append what follows,
        // such as a date.
        return "<contribute><role><source>" + lang("x-none", "LOMv1.0") + "</source><value>" + lang("x-none", role) +
               "</value></role><centity><vcard> begin:vcard fn: " + QLatin1String(name) +
               " end:vcard </vcard></centity>";
    };
    // A record of the Spanish profile whose difficulty is given by MACE.
    const auto sources = [&] {
        // Three vocabularies with the source LOM-ESv1.0 and one with MACEv1.0, which the row's
        // notice counts as (3 values) and (1 value); the context School is also named as an
        // unsupported value.
        const char *source = "LOM-ESv1.0";
        return "<general><title>" + lang("x-none", "Shape") + "</title>" + vocabulary("structure", source, "Hierarchical") +
               vocabulary("aggregationlevel", source, "2") + "</general><educational>" +
               vocabulary("context", source, "School") + vocabulary("difficulty", "MACEv1.0", "easy") + "</educational>";
    };
    // Shared start of two descriptions; the expected quote of the one left out runs a word past
    // this text and ends in an ellipsis.
    const QString description = QStringLiteral("The learners will each make a business card ");
    // The 150 characters that two descriptions of one series begin with.
    const QString series = QStringLiteral("Recurso educativo abierto ").repeated(5) + QStringLiteral("para el alumnado de ");
    // Given as the technical location and, after a leading space, as the entry of a URI catalog
    // entry; the notice quotes that entry after its catalog name.
    const QString address = QStringLiteral("http://www.algonquincollege.com/distance/certfs.html");
    // One row per shape of record that the editor cannot hold whole. The members after the first
    // four have defaults, so most rows give only their text and notices. A row either adds general
    // and categories to the default record or supplies a whole file.
    const struct {
        // Label that SCOPED_TRACE attaches to every failure of the row.
        const char *what;
        QString general;    // in the general element, after its title
        QString categories; // after the general element
        QStringList notices;
        QString file = {};  // the whole record, in place of the two above
        // The title the import must give; rows whose own first title differs from Shape set it.
        QString title = QStringLiteral("Shape");
        qsizetype classifications = -1; // how many the record lists, where the row holds it
        QStringList exported = {};      // pieces its export holds, blanks between elements left out
        bool valid = true;              // its export meets the schema
    } rows[] = {
        {"a vCard of many lines, and one with an empty ORG",
         {},
         "<lifecycle>" +
             contribute("Author", "BEGIN:VCARD\nVERSION:3.0\nFN:Ana Ortiz\nN:Ortiz;Ana\nORG:Cellworks\n"
                                  "EMAIL;INTERNET:ana@cellworks.example\nTEL:+34 600 000 000\nADR:;;Calle Mayor 1;Madrid\n"
                                  "URL:https://cellworks.example\nNOTE:Lead author\nEND:VCARD") +
             contribute("Publisher", "BEGIN:VCARD\nFN:Cellworks Press\nORG:\nEND:VCARD") + "</lifecycle>",
         {"The export writes each person by name alone. Lines of their vCards left out of your imported file: "
          "<lifecycle> contribute: \"ORG:Cellworks\", \"EMAIL;INTERNET:ana@cellworks.e\u2026\", \"TEL:+34 600 000 000\", "
          "\"ADR:;;Calle Mayor 1;Madrid\", \"URL:https://cellworks.example\", \"NOTE:Lead author\""}},
        {"vCards whose FN, N and other lines are folded, in version 2.1 and 3.0: the names are kept whole",
         {},
         "<lifecycle>" +
             contribute("Author", "BEGIN:VCARD\nFN:Ann\n Author\nN:Author;\n Ann\nNOTE:\n Room: 4B, second floor\n"
                                  "END:VCARD") +
             contribute("Publisher", "BEGIN:VCARD\nVERSION:3.0\nFN:Cell\n works Press\nN:Press;Cell\n works\n"
                                     "EMAIL:press@cell\n works.example\nEND:VCARD") +
             "</lifecycle>",
         {"The export writes each person by name alone. Lines of their vCards left out of your imported file: "
          "<lifecycle> contribute: \"NOTE: Room: 4B, second floor\", \"EMAIL:press@cellworks.example\""}},
        {"a NOTE: line whose value stands on the next line, not indented",
         {},
         "<lifecycle>" + contribute("Author", "BEGIN:VCARD\nFN:Ann\nNOTE:\nRoom 4B, second floor\nEND:VCARD") +
             "</lifecycle>",
         {"The export writes each person by name alone. Lines of their vCards left out of your imported file: "
          "<lifecycle> contribute: \"NOTE: Room 4B, second floor\""}},
        {"three URL lines of a vCard that begin alike",
         {},
         "<lifecycle>" +
             contribute("Author", "BEGIN:VCARD\nFN:Ann\nURL;TYPE=work:http://www.canal.example/people/ann\n"
                                  "URL;TYPE=work:http://www.canal.example/courses/cells\n"
                                  "URL;TYPE=work:http://www.canal.example/courses/cells-and-tissues-of-the-body-in-depth"
                                  "-for-learners-of-every-age\nEND:VCARD") +
             "</lifecycle>",
         {"The export writes each person by name alone. Lines of their vCards left out of your imported file: "
          "<lifecycle> contribute: \"URL;TYPE=work:http://www.canal.example/people/ann\", "
          "\"URL;TYPE=work:http://www.canal.example/courses/cells\", "
          "\"URL;TYPE=work:http://www.canal.example/courses/cells-and-tissues-of-the-body-in-depth-for-learners-o\u2026\""}},
        {"a manifest whose item, resource and file each hold a record",
         {},
         {},
         {"Only the first metadata record of a file is read. Left out of your imported file: 2 more records, in "
          "resource \"RES-1\", file \"cells.html\""},
         manifest("<organizations><organization identifier=\"ORG-1\"><item identifier=\"ITEM-1\" identifierref=\"RES-1\">"
                  "<title>Cells</title><metadata>" +
                  lom("imsmd:", titled("Shape")) +
                  "</metadata></item></organization></organizations><resources><resource identifier=\"RES-1\" "
                  "type=\"webcontent\" href=\"cells.html\"><metadata>" +
                  lom("imsmd:", titled("The resource")) + "</metadata><file href=\"cells.html\"><metadata>" +
                  lom("imsmd:", titled("The page")) + "</metadata></file></resource></resources>")},
        {"a package of twenty resource-level records: the first is read, and nothing of the others",
         {},
         {},
         {[] {
             // Expected notice for the twenty-resource package: resources 2 to 20 make 19 places,
             // the same 19 the notice counts as further records.
             QStringList places;
             for (int i = 2; i <= 20; ++i)
                 places << QStringLiteral("resource \"RES-%1\"").arg(i);
             // The places follow the opening text, separated by a comma and a space.
             return "Only the first metadata record of a file is read. Left out of your imported file: 19 more records, "
                    "in " + places.join(QStringLiteral(", "));
         }()},
         [&] {
             // Twenty resources, each with a record of its own. The first is titled Resource 1 and
             // the rest Another, and the eighth adds an Approved status, which no expected notice
             // names because nothing of the later records is read.
             QString resources;
             for (int i = 1; i <= 20; ++i)
                 resources += QStringLiteral("<resource identifier=\"RES-%1\" type=\"webcontent\"><metadata>").arg(i) +
                              lom("imsmd:", titled(i == 1 ? "Resource 1" : "Another") +
                                                (i == 8 ? QStringLiteral("<imsmd:lifecycle><imsmd:status><imsmd:value>"
                                                                         "<imsmd:langstring>Approved</imsmd:langstring>"
                                                                         "</imsmd:value></imsmd:status></imsmd:lifecycle>")
                                                        : QString())) +
                              "</metadata></resource>";
             // An empty organizations element comes first, so the first record met is the one in
             // RES-1.
             return manifest("<organizations/><resources>" + resources + "</resources>");
         }(),
         "Resource 1"},
        {"an extension's general element before the record's own",
         {},
         {},
         {"Unsupported element found in your imported file <lom>: o:ext"},
         "<lom xmlns=\"http://www.imsglobal.org/xsd/imsmd_rootv1p2p1\" xmlns:o=\"urn:example:other\"><o:ext><o:general>OTHER"
         "</o:general></o:ext><general><title>" +
             lang("x-none", "Own title") + "</title><keyword>" + lang("x-none", "own") + "</keyword></general></lom>",
         "Own title"},
        {"a record whose namespace is written wrong",
         {},
         {},
         {"The metadata record's namespace is not one this program knows; it is read as SCORM 1.2. Namespace of your "
          "imported file: \"http://www.imsglp1\""},
         "<lom xmlns=\"http://www.imsglp1\"><general><title>" + lang("x-none", "Shape") + "</title><keyword>" +
             lang("x-none", "own") + "</keyword></general><lifecycle><version>" + lang("x-none", "1.0") +
             "</version></lifecycle></lom>"},
        {"a manifest whose inline record has a namespace that only looks like an IMS one",
         {},
         {},
         {"The metadata record's namespace is not one this program knows; it is read as SCORM 1.2. Namespace of your "
          "imported file: \"http://www.imsglobal.org/xsd/ims_metadata_v1p2\""},
         "<manifest xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\" identifier=\"M-1\"><metadata><md:lom "
         "xmlns:md=\"http://www.imsglobal.org/xsd/ims_metadata_v1p2\"><md:general><md:title><md:langstring>Shape"
         "</md:langstring></md:title><md:description><md:langstring>Cells</md:langstring></md:description><md:keyword>"
         "<md:langstring>cell</md:langstring></md:keyword></md:general></md:lom></metadata></manifest>"},
        {"a record whose extension holds a SCORM 2004 general element before the record's own",
         {},
         {},
         {"Unsupported element found in your imported file <lom>: o:ext"},
         "<lom xmlns=\"http://www.imsglobal.org/xsd/imsmd_rootv1p2p1\" xmlns:o=\"urn:example:other\"><o:ext><general "
         "xmlns=\"http://ltsc.ieee.org/xsd/LOM\"><title><string>OTHER</string></title></general></o:ext><general><title>" +
             lang("x-none", "Shape") + "</title></general><lifecycle><version>" + lang("x-none", "1.0") +
             "</version></lifecycle></lom>"},
        {"a record whose lom holds a general element of another metadata namespace before its own",
         {},
         {},
         {"Unsupported element found in your imported file <lom>: general"},
         lom({}, "<general xmlns=\"http://ltsc.ieee.org/xsd/LOM\"><title><string>OTHER</string></title></general>"
                 "<general><title>" + lang("x-none", "Shape") + "</title><keyword>" + lang("x-none", "own") +
                 "</keyword></general>")},
        {"a record of a foreign namespace before the metadata record: not counted as a further record",
         {},
         {},
         {},
         "<metadata><lom xmlns=\"urn:example:foreign\"><general><title>OTHER</title></general></lom>" +
             lom({}, "<general><title>" + lang("x-none", "Shape") + "</title></general>") + "</metadata>"},
        {"a lom holding only an extension's general element before the record: not counted as a further record",
         {},
         {},
         {},
         "<metadata>" + lom({}, "<o:ext xmlns:o=\"urn:x\"><general><title>" + lang("x-none", "OTHER") +
                                    "</title></general></o:ext>") +
             lom({}, "<general><title>" + lang("x-none", "Shape") + "</title></general>") + "</metadata>"},
        {"a root of another name holding its own general element",
         {},
         {},
         {},
         "<record xmlns=\"http://www.imsglobal.org/xsd/imsmd_rootv1p2p1\"><general><title>" + lang("x-none", "Shape") +
             "</title></general></record>"},
        {"a root of another name holding its own general element, and a record nested in it after that",
         {},
         {},
         {"Unsupported element found in your imported file <record>: o:ext"},
         "<record xmlns=\"http://www.imsglobal.org/xsd/imsmd_rootv1p2p1\" xmlns:o=\"urn:x\"><general><title>" +
             lang("x-none", "Shape") + "</title></general><o:ext>" +
             lom({}, "<general><title>" + lang("x-none", "Nested") + "</title></general>") + "</o:ext></record>"},
        {"a general element of a foreign namespace before the record's own in its lom",
         {},
         {},
         {"Unsupported element found in your imported file <lom>: o:general"},
         "<lom xmlns=\"http://www.imsglobal.org/xsd/imsmd_rootv1p2p1\" xmlns:o=\"urn:example:other\"><o:general><o:title>"
         "OTHER</o:title></o:general><general><title>" +
             lang("x-none", "Shape") + "</title></general></lom>"},
        {"elements named like a category in an extension and in a foreign namespace before the category",
         {},
         {},
         {"Unsupported element found in your imported file <lom>: o:ext",
          "Unsupported element found in your imported file <lom>: o:technical"},
         "<lom xmlns=\"http://www.imsglobal.org/xsd/imsmd_rootv1p2p1\" xmlns:o=\"urn:example:other\"><general><title>" +
             lang("x-none", "Shape") + "</title></general><o:ext><technical><location>inside</location></technical>"
             "</o:ext><o:technical><o:location>elsewhere</o:location></o:technical><technical><location>here"
             "</location></technical></lom>"},
        {"a classification after the record, outside it",
         {},
         {},
         {},
         "<metadata>" + lom({}, "<general><title>" + lang("x-none", "Shape") + "</title></general>") +
             "<classification xmlns=\"http://www.imsglobal.org/xsd/imsmd_rootv1p2p1\">" +
             vocabulary("purpose", "LOMv1.0", "Discipline") + "</classification></metadata>",
         QStringLiteral("Shape"),
         0},
        {"the classifications of a record nested inside the record",
         {},
         {},
         {"Unsupported element found in your imported file <lom>: o:ext"},
         "<lom xmlns=\"http://www.imsglobal.org/xsd/imsmd_rootv1p2p1\" xmlns:o=\"urn:example:other\"><general><title>" +
             lang("x-none", "Shape") + "</title></general><o:ext><lom><general><title>" + lang("x-none", "Nested") +
             "</title></general><classification>" + vocabulary("purpose", "LOMv1.0", "Idea") +
             "</classification></lom></o:ext><classification>" + vocabulary("purpose", "LOMv1.0", "Discipline") +
             "</classification></lom>",
         QStringLiteral("Shape"),
         1},
        {"a record nested inside a further record: counted with it",
         {},
         {},
         {"Only the first metadata record of a file is read. Left out of your imported file: 1 more record, in "
          "resource \"RES-2\""},
         manifest("<organizations><organization identifier=\"ORG-1\"><item identifier=\"ITEM-1\"><metadata>" +
                  lom("imsmd:", titled("Shape")) +
                  "</metadata></item></organization></organizations><resources><resource identifier=\"RES-2\" "
                  "type=\"webcontent\"><metadata>" +
                  lom("imsmd:", titled("The resource") + "<imsmd:relation><imsmd:lom>" + titled("Inside") +
                                    "</imsmd:lom></imsmd:relation>") +
                  "</metadata></resource></resources>")},
        {"a general element nested in the educational category before the record's own",
         {},
         {},
         {"Unsupported element found in your imported file <education>: general"},
         lom({}, "<educational><general><title>" + lang("x-none", "Nested") + "</title></general></educational>"
                 "<general><title>" + lang("x-none", "Own title") + "</title></general>"),
         "Own title"},
        {"a record of the Spanish profile, with a MACE vocabulary",
         {},
         {},
         {"Unsupported value found in your imported file <educational>: context \"School\"\r\r"
          "The export writes every vocabulary with the source \"LOMv1.0\". Sources of your imported file that are not "
          "kept: \"LOM-ESv1.0\" (3 values), \"MACEv1.0\" (1 value)"},
         lom({}, sources())},
        {"a classification in en-US beside general strings in Spanish",
         "<description>" + lang("es", "C\u00e9lulas") + "</description>",
         "<classification>" + vocabulary("purpose", "LOMv1.0", "Discipline") + "<description>" +
             lang("en-US", "Biology") + "</description></classification>",
         {"Every language but those of the classifications is written as \"x-none\". Languages of your imported file "
          "that are not kept: es"}},
        {"two descriptions that begin with the same 40 characters",
         "<description>" + lang("x-none", (description + "with their name").toUtf8()) + "</description><description>" +
             lang("x-none", (description + "for the group").toUtf8()) + "</description>",
         {},
         {"Each of these fields holds one value. Repeated elements left out of your imported file: <general> "
          "description: \"The learners will each make a business card with\u2026\""}},
        {"repeats of a field of one value",
         "<description>" + lang("x-none", "First description") + "</description><description>" +
             lang("x-none", "Second") + "</description>",
         "<educational>" + vocabulary("context", "LOMv1.0", "Higher Education") +
             vocabulary("context", "LOMv1.0", "Vocational Training") + "</educational>",
         {"Each of these fields holds one value. Repeated elements left out of your imported file: <general> "
          "description: \"First description\"; <educational> context: \"Higher Education\""}},
        {"a yes-or-no vocabulary with another value",
         {},
         "<rights>" + vocabulary("cost", "LOM-ESv1.0", "no") +
             vocabulary("copyrightandotherrestrictions", "LOM-ESv1.0", "creative commons: attribution - share alike") +
             "</rights>",
         {"Unsupported value found in your imported file <rights>: copyrightandotherrestrictions \"creative commons: "
          "attribution - share alike\"\r\rThe export writes every vocabulary with the source \"LOMv1.0\". Sources of your "
          "imported file that are not kept: \"LOM-ESv1.0\" (1 value)"}},
        {"values outside the lists that the record keeps and writes back with the source \"LOMv1.0\"",
         {},
         "<lifecycle><contribute>" + vocabulary("role", "LOMv1.0", "Creator") +
             "<centity><vcard>BEGIN:VCARD\nFN:Ann Smith\nEMAIL:ann@example.org\nEND:VCARD</vcard></centity>"
             "</contribute></lifecycle><educational>" +
             vocabulary("context", "LOMv1.0", "University Undergraduate") + "</educational>",
         {"Unsupported value found in your imported file <lifecycle>: role \"Creator\"; <educational>: context "
          "\"University Undergraduate\"\r\rThe export writes each person by name alone. Lines of their vCards left out of your imported file: "
          "<lifecycle> contribute: \"EMAIL:ann@example.org\""}},
        {"a role of the list kept in another contribution, and a contribution without a person",
         {},
         "<lifecycle><contribute>" + vocabulary("role", "LOMv1.0", "Creator") +
             "<centity><vcard>BEGIN:VCARD\nFN:Ann\nEND:VCARD</vcard></centity></contribute><contribute>" +
             vocabulary("role", "LOMv1.0", "Validator") + "</contribute></lifecycle><metametadata><contribute>" +
             vocabulary("role", "LOMv1.0", "Creator") +
             "<centity><vcard>BEGIN:VCARD\nFN:Cy\nEND:VCARD</vcard></centity></contribute><contribute>" +
             vocabulary("role", "LOMv1.0", "Validator") +
             "<centity><vcard>BEGIN:VCARD\nFN:Di\nEND:VCARD</vcard></centity></contribute></metametadata>",
         {"Unsupported value found in your imported file <lifecycle>: role \"Creator\"\r\r"
          "Each of these fields holds one value. Repeated elements left out of your imported file: <metametadata> "
          "contribute/role: \"Creator\"\r\rEach contribution is kept with its person. Contributions without a "
          "person left out of your imported file: <lifecycle> contribute: \"Validator\""}},
        {"person elements that name no one, and contributions without a person holding repeats",
         {},
         "<lifecycle>" + contribute("Author", "BEGIN:VCARD\nFN:Ann\nEND:VCARD") + "<contribute>" +
             vocabulary("role", "LOMv1.0", "Editor") + "<centity></centity></contribute><contribute>" +
             vocabulary("role", "LOMv1.0", "Publisher") + vocabulary("role", "LOMv1.0", "Validator") +
             "<centity><vcard>BEGIN:VCARD\nEND:VCARD</vcard></centity></contribute><contribute>" +
             vocabulary("role", "LOMv1.0", "Initiator") + vocabulary("role", "LOMv1.0", "Terminator") +
             "</contribute></lifecycle>",
         {"Unsupported element found in your imported file <lifecycle>: centity",
          "Each contribution is kept with its person. Contributions without a person left out of your imported "
          "file: <lifecycle> contribute: \"Editor\", \"Publisher\", \"Initiator Terminator\""}},
        {"strings that say what the first one says once blanks are simplified",
         {}, {}, {},
         lom({}, "<general><title><langstring>Cells\n   of life</langstring><langstring xml:lang=\"x-none\">Cells of "
                 "life</langstring></title></general>"),
         "Cells\n   of life"},
        {"strings that say what the first one says, and the writers' own date of an earlier day",
         "<description>" + lang("x-none", "Same") + lang("x-none", "Same") + "</description>",
         "<metametadata><contribute>" + vocabulary("role", "LOMv1.0", "Creator") +
             "<centity><vcard>BEGIN:VCARD\nFN:Cy\nEND:VCARD</vcard></centity><date><datetime>" +
             documentDate12(QDate::currentDate().addDays(-3)) + "</datetime><description>" +
             lang("x-none", "Date Description") + "</description></date></contribute></metametadata>",
         {}},
        {"languages and dates",
         "<language>es</language><keyword>" + lang("it", "celle") + "</keyword>",
         "<lifecycle><contribute>" + vocabulary("role", "LOMv1.0", "Author") +
             "<centity><vcard>BEGIN:VCARD\nFN:Ann\nEND:VCARD</vcard>"
             "</centity><date><datetime>2006-01-01</datetime><description>" +
             lang("es", "creado") + "</description></date></contribute><contribute>" +
             vocabulary("role", "LOMv1.0", "Author") +
             "<centity><vcard>BEGIN:VCARD\nFN:Bo\nEND:VCARD</vcard></centity><date><datetime>2021-09-01</datetime>"
             "</date></contribute></lifecycle><metametadata><contribute>" +
             vocabulary("role", "LOMv1.0", "Creator") +
             "<centity><vcard>BEGIN:VCARD\nFN:Cy\nEND:VCARD</vcard></centity><date><datetime>2021-09-01</datetime>"
             "</date></contribute></metametadata>",
         {"Every language is written as \"x-none\". Languages of your imported file that are not kept: es, it\r\rThe "
          "export writes its own dates and date descriptions. Dates of your imported file that are not kept: "
          "<lifecycle> contribute/date: 2006-01-01; <metametadata> contribute/date: 2021-09-01"}},
        {"a field repeated many times: the first twenty texts left out and their number", coverages(25), {},
         {"Each of these fields holds one value. Repeated elements left out of your imported file: <general> "
          "coverage: " + quotes(20) + ", \u2026 (24 in all)"}},
        {"a field repeated 21 times: its twenty texts left out, all quoted", coverages(21), {},
         {"Each of these fields holds one value. Repeated elements left out of your imported file: <general> "
          "coverage: " + quotes(20)}},
        {"a field repeated 22 times", coverages(22), {},
         {"Each of these fields holds one value. Repeated elements left out of your imported file: <general> "
          "coverage: " + quotes(20) + ", \u2026 (21 in all)"}},
        {"a value holding a string and two further elements: the string kept, the role named once",
         {},
         "<lifecycle><contribute>" + vocabulary("role", "LOMv1.0", "Author") +
             "<centity><vcard>BEGIN:VCARD\nFN:Ann\nEND:VCARD</vcard></centity></contribute><contribute><role><source>" +
             lang("x-none", "LOMv1.0") + "</source><value>" + lang("x-none", "Editor") +
             "<extra>more</extra><other>else</other></value></role><centity><vcard>BEGIN:VCARD\nFN:Bo\nEND:VCARD"
             "</vcard></centity></contribute></lifecycle>",
         {"Unsupported value found in your imported file <lifecycle>: role \"more\""}},
        {"a date kept with a description of its own",
         {},
         "<lifecycle><contribute>" + vocabulary("role", "LOMv1.0", "Author") +
             "<centity><vcard>BEGIN:VCARD\nFN:Ann\nEND:VCARD</vcard></centity><date><datetime>2006-01-01</datetime>"
             "<description>" + lang("x-none", "creado") + "</description></date></contribute></lifecycle>",
         {"The export writes its own dates and date descriptions. Dates of your imported file that are not kept: "
          "<lifecycle> contribute/date: \"creado\""}},
        {"descriptions of a duration and a typical learning time: the duration is written in its description",
         {},
         "<technical><duration><datetime>PT10M</datetime><description>" +
             lang("x-none", "This field isn't really applicable to the course as a whole") +
             "</description></duration></technical><educational><typicallearningtime><datetime>PT1H</datetime>"
             "<description>" +
             lang("x-none", "Academic Training Hours (Distance Learning)") + "</description></typicallearningtime>"
             "</educational>",
         {"Unsupported value found in your imported file <technical>: duration \"This field isn't really applicable "
          "to the course as a whole\"\r\rValues left out of your imported file: <educational> "
          "typicallearningtime/description/langstring: \"Academic Training Hours (Dista\u2026\""}},
        {"three metadata schemas, one of them the writers' own",
         {},
         "<metametadata><metadatascheme>IMS Metadata 1.2</metadatascheme><metadatascheme>SCORM v1.2</metadatascheme>"
         "<metadatascheme>ADLv1.0</metadatascheme></metametadata>",
         {"The export writes its own metadata schemas. Metadata schemas of your imported file that are not kept: "
          "<metametadata> metadatascheme: \"IMS Metadata 1.2\", \"ADLv1.0\""}},
        {"a catalog entry of the meta-metadata",
         {},
         "<metametadata><catalogentry><catalog>TBD</catalog><entry>" + lang("x-none", "MM-1") +
             "</entry></catalogentry></metametadata>",
         {"Unsupported element found in your imported file <metametadata>: catalogentry"}},
        {"comments inside the structure and a vocabulary",
         "<structure><!-- from the catalogue --><source>" + lang("x-none", "LOMv1.0") + "</source><value>" +
             lang("x-none", "Hierarchical") + "</value></structure>",
         "<educational><context><!-- as taught --><source>" + lang("x-none", "LOMv1.0") + "</source><value>" +
             lang("x-none", "Higher Education") + "</value></context></educational>",
         {}},
        {"two descriptions that agree over their first 150 characters",
         "<description>" + lang("x-none", (series + "Lengua primer ciclo de Primaria. REA Andalucia.").toUtf8()) +
             "</description><description>" +
             lang("x-none", (series + "Matematicas segundo ciclo de Primaria. REA Andalucia.").toUtf8()) +
             "</description>",
         {},
         {"Each of these fields holds one value. Repeated elements left out of your imported file: <general> "
          "description: \"\u2026 Lengua primer ciclo de Primaria. REA Andalucia.\""}},
        {"a catalog entry left out whose entry is the location",
         "<catalogentry><catalog>URI</catalog><entry>" + lang("x-none", (u' ' + address).toUtf8()) +
             "</entry></catalogentry><catalogentry><catalog>POOL</catalog><entry>" +
             lang("x-none", "000SamplePoolRefernece#") + "</entry></catalogentry>",
         "<technical><location type=\"URI\">" + address + "</location></technical>",
         {"Each of these fields holds one value. Repeated elements left out of your imported file: <general> "
          "catalogentry: \"URI " + address + "\""}},
        {"a duration's date that holds no date",
         {},
         "<technical><duration><datetime>00:30:00</datetime></duration></technical>",
         {"Values left out of your imported file: <technical> duration/datetime: \"00:30:00\""}},
        {"a repeated person naming the kept one: the other lines of its vCard are left out with it",
         {},
         "<annotation><person><vcard>BEGIN:VCARD\nFN:Ann\nEMAIL:ann@example.org\nEND:VCARD</vcard></person><person>"
         "<vcard>BEGIN:VCARD\nFN:Ann\nEND:VCARD</vcard></person></annotation>",
         {"Each of these fields holds one value. Repeated elements left out of your imported file: <annotation> "
          "person: \"EMAIL:ann@example.org\""}},
        {"two statuses of another source: the source counted with the kept one alone",
         {},
         "<lifecycle>" + vocabulary("status", "LOM-ESv1.0", "Draft") + vocabulary("status", "LOM-ESv1.0", "Final") +
             "</lifecycle>",
         {"Each of these fields holds one value. Repeated elements left out of your imported file: <lifecycle> "
          "status: \"Draft\"\r\rThe export writes every vocabulary with the source \"LOMv1.0\". Sources of your "
          "imported file that are not kept: \"LOM-ESv1.0\" (1 value)"}},
        {"a kept structure of another source, then two statuses of it: the status left out is not counted",
         vocabulary("structure", "LOM-ESv1.0", "Hierarchical"),
         "<lifecycle>" + vocabulary("status", "LOM-ESv1.0", "Draft") + vocabulary("status", "LOM-ESv1.0", "Final") +
             "</lifecycle>",
         {"Each of these fields holds one value. Repeated elements left out of your imported file: <lifecycle> "
          "status: \"Draft\"\r\rThe export writes every vocabulary with the source \"LOMv1.0\". Sources of your "
          "imported file that are not kept: \"LOM-ESv1.0\" (2 values)"}},
        {"a title in the IEEE LOM form, in two strings: the first is the title",
         {},
         {},
         {"Only the first string of each field was read. Strings in other languages left out of your imported file: "
          "<general> title (es)\r\rEvery language is written as \"x-none\". Languages of your imported file that are not "
          "kept: en, es"},
         lom({}, "<general><title><string language=\"en\">Golf Explained</string><string language=\"es\">Explic\u00f3 "
                 "Golf</string></title></general>"),
         "Golf Explained"},
        {"a namespace written wrong after its known beginning",
         {},
         {},
         {"The metadata record's namespace is not one this program knows; it is read as SCORM 1.2. Namespace of your "
          "imported file: \"http://www.imsglobal.org/xsd/imsmd_rootv1p2p\""},
         "<lom xmlns=\"http://www.imsglobal.org/xsd/imsmd_rootv1p2p\"><general><title>" + lang("x-none", "Shape") +
             "</title></general></lom>"},
        {"two contexts whose kept one is outside its list",
         {},
         "<educational>" + vocabulary("context", "LOMv1.0", "Higher Education") +
             vocabulary("context", "LOMv1.0", "University Undergraduate") + "</educational>",
         {"Unsupported value found in your imported file <educational>: context \"University Undergraduate\"\r\rEach of "
          "these fields holds one value. Repeated elements left out of your imported file: <educational> context: "
          "\"Higher Education\""}},
        {"a kept value outside its list held again by a repeat, a contribution without a person and a later category",
         {},
         "<lifecycle>" + contribute("Creator", "BEGIN:VCARD\nFN:Ann\nEND:VCARD") + "<contribute>" +
             vocabulary("role", "LOMv1.0", "Creator") + "</contribute></lifecycle><educational>" +
             vocabulary("context", "LOMv1.0", "Preschool") + vocabulary("context", "LOMv1.0", "Preschool") +
             "</educational><lifecycle>" + contribute("Creator", "BEGIN:VCARD\nFN:Ann\nEND:VCARD") + "</lifecycle>",
         {"Unsupported value found in your imported file <lifecycle>: role \"Creator\"; <educational>: context "
          "\"Preschool\""}},
        {"a second lom holding only a general element of another IMS Meta-Data namespace: one more record",
         {},
         {},
         {"Only the first metadata record of a file is read. Left out of your imported file: 1 more record, in metadata"},
         "<metadata>" + lom({}, "<general><title>" + lang("x-none", "Shape") + "</title></general>") +
             lom({}, "<general xmlns=\"http://www.imsglobal.org/xsd/imsmd_v1p2\"><title>" + lang("x-none", "Other") +
                         "</title></general>") + "</metadata>"},
        {"a second record of the first one's namespace written wrong: one more record",
         {},
         {},
         {"Only the first metadata record of a file is read. Left out of your imported file: 1 more record, in metadata\r\r"
          "The metadata record's namespace is not one this program knows; it is read as SCORM 1.2. Namespace of your "
          "imported file: \"http://www.imsglp1\""},
         "<metadata><lom xmlns=\"http://www.imsglp1\"><general><title>" + lang("x-none", "Shape") +
             "</title></general></lom><lom xmlns=\"http://www.imsglp1\"><general><title>" + lang("x-none", "Other") +
             "</title></general></lom></metadata>"},
        {"lom elements holding an extension alone, on several lines, or a general element of another namespace",
         {},
         {},
         {},
         "<metadata>" + lom({}, "\n   <o:ext xmlns:o=\"urn:x\">\n      <o:title>OTHER</o:title>\n   </o:ext>\n") +
             lom({}, "<o:general xmlns:o=\"urn:x\"><o:title>OTHER</o:title></o:general>") +
             lom({}, "<general><title>" + lang("x-none", "Shape") + "</title></general>") + "</metadata>"},
        {"a manifest without an identifier: the further record stands in its metadata",
         {},
         {},
         {"Only the first metadata record of a file is read. Left out of your imported file: 1 more record, in metadata"},
         "<manifest xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\"><metadata>" +
             lom({}, "<general><title>" + lang("x-none", "Shape") + "</title></general>") +
             lom({}, "<general><title>" + lang("x-none", "Other") + "</title></general>") + "</metadata></manifest>"},
        {"a classification in x-none beside general strings in Spanish",
         "<description>" + lang("es", "C\u00e9lulas") + "</description>",
         "<classification>" + vocabulary("purpose", "LOMv1.0", "Discipline") + "<description>" +
             lang("x-none", "Biology") + "</description></classification>",
         {"Every language is written as \"x-none\". Languages of your imported file that are not kept: es"}},
        // The classification keeps its languages as it stands; every other field is written in "x-none".
        {"a classification in en-US and fr-CA beside general fields in en-US and a general language fr-CA",
         "<language>fr-CA</language><description>" + lang("en-US", "Cells") + "</description><keyword>" +
             lang("en-US", "cell") + "</keyword>",
         "<classification>" + vocabulary("purpose", "LOMv1.0", "Discipline") + "<description>" +
             lang("en-US", "Biology") + lang("fr-CA", "Biologie") + "</description></classification>",
         {"Every language but those of the classifications is written as \"x-none\". Languages of your imported file "
          "that are not kept elsewhere: fr-CA, en-US"},
         {},
         QStringLiteral("Shape"),
         1,
         {"<language>x-none</language><description>" + lang("x-none", "Cells") + "</description><keyword>" +
              lang("x-none", "cell") + "</keyword>",
          "<description>" + lang("en-US", "Biology") + lang("fr-CA", "Biologie") + "</description>"}},
        {"general keywords holding commas, one of them twice",
         "<keyword>" + lang("x-none", "Sarbanes, Oxley") + "</keyword><keyword>" + lang("x-none", "audit") +
             "</keyword><keyword>" + lang("x-none", "health, safety and welfare") + "</keyword><keyword>" +
             lang("x-none", "Sarbanes, Oxley") + "</keyword>",
         {},
         {"The export writes a keyword holding a comma as one keyword for each part between commas. Keywords of your "
          "imported file that are split: \"Sarbanes, Oxley\", \"health, safety and welfare\""},
         {},
         QStringLiteral("Shape"),
         -1,
         {"<keyword>" + lang("x-none", "Sarbanes") + "</keyword><keyword>" + lang("x-none", "Oxley") +
          "</keyword><keyword>" + lang("x-none", "audit") + "</keyword><keyword>" + lang("x-none", "health") +
          "</keyword><keyword>" + lang("x-none", "safety and welfare") + "</keyword>"}},
        // A second general element is not read: none of its keywords is split, also where the export holds each part.
        {"a keyword holding a comma in a second general element, its parts keywords of the first",
         "<keyword>" + lang("x-none", "Sarbanes") + "</keyword><keyword>" + lang("x-none", "Oxley") + "</keyword>",
         "<general><keyword>" + lang("x-none", "Sarbanes, Oxley") + "</keyword></general>",
         {"Each of these fields holds one value. Repeated elements left out of your imported file: <general>: "
          "\"Sarbanes, Oxley\""}},
        {"a classification keyword holding a comma: the classification is written as it stands",
         {},
         "<classification>" + vocabulary("purpose", "LOMv1.0", "Discipline") + "<keyword>" + lang("x-none", "safety") +
             "</keyword><keyword>" + lang("x-none", "health, safety and welfare") + "</keyword></classification>",
         {},
         {},
         QStringLiteral("Shape"),
         1,
         {"<keyword>" + lang("x-none", "safety") + "</keyword><keyword>" +
          lang("x-none", "health, safety and welfare") + "</keyword></classification>"}},
        {"a record of the 1.2 form in no namespace with one metaMetadata: read as SCORM 1.2, the element named",
         {},
         {},
         {"Unsupported element found in your imported file <lom>: metaMetadata",
          "The metadata record's namespace is not one this program knows; it is read as SCORM 1.2. Namespace of your "
          "imported file: no namespace"},
         "<lom><general><title>" + lang("x-none", "Shape") + "</title></general><lifecycle>" +
             contribute("Author", "BEGIN:VCARD\nFN:Ann\nEND:VCARD") + "</lifecycle><metaMetadata><contribute>" +
             vocabulary("role", "LOMv1.0", "Creator") + "</contribute></metaMetadata></lom>"},
        {"values of two strings outside their lists, in langstrings and in the LOM form, and one value outside the "
         "lists of two fields: quoted as kept, for each field",
         "<aggregationlevel><source>" + lang("x-none", "LOMv1.0") + "</source><value>" + lang("en", "5") +
             lang("fr", "5") + "</value></aggregationlevel>",
         "<lifecycle>" + contribute("Reviewer", "BEGIN:VCARD\nFN:Ann\nEND:VCARD") + "</lifecycle><metametadata>" +
             contribute("Reviewer", "BEGIN:VCARD\nFN:Bo\nEND:VCARD") + "</metametadata><educational><context><source>" +
             lang("x-none", "LOMv1.0") + "</source><value><string language=\"en\">Preschool</string><string language="
             "\"fr\">Preschool</string></value></context></educational>",
         {"Unsupported value found in your imported file <general>: aggregationlevel \"5\"; <lifecycle>: role "
          "\"Reviewer\"; <metametadata>: role \"Reviewer\"; <educational>: context \"Preschool\"\r\rEvery language "
          "is written as \"x-none\". Languages of your imported file that are not kept: en, fr"}},
        {"values of two strings left out whole (without a person, a role replaced): quoted in the record's order, "
         "string by string",
         {},
         "<lifecycle><contribute><role><source>" + lang("x-none", "LOMv1.0") + "</source><value>" +
             lang("en", "Author") + lang("fr", "Author") + "</value></role></contribute><contribute><role><source>" +
             lang("x-none", "LOMv1.0") + "</source><value>" + lang("en", "Author") + lang("fr", "Editor") +
             "</value></role></contribute></lifecycle><metametadata><contribute><role><source>" +
             lang("x-none", "LOMv1.0") + "</source><value>" + lang("en", "Creator") + lang("fr", "Createur") +
             "</value></role><centity><vcard>BEGIN:VCARD\nFN:Cy\nEND:VCARD</vcard></centity></contribute>" +
             contribute("Validator", "BEGIN:VCARD\nFN:Di\nEND:VCARD") + "</metametadata>",
         {"Only the first string of each field was read. Strings in other languages left out of your imported file: "
          "<lifecycle> role (fr); <metametadata> role (fr)\r\rEach of these fields holds one value. Repeated elements "
          "left out of your imported file: <metametadata> contribute/role: \"Creator Createur\"\r\rEach "
          "contribution is kept with its person. Contributions without a person left out of your imported file: "
          "<lifecycle> contribute: \"Author\", \"Author Editor\"\r\rEvery language is written as \"x-none\". "
          "Languages of your imported file that are not kept: en, fr"}},
        {"further strings of a catalog entry, a LOM typical age range and a status kept of two of another source: "
         "named under their fields, the source counted",
         "<catalogentry><catalog>ISBN</catalog><entry>" + lang("x-none", "A-1") + lang("fr", "B-1") +
             "</entry></catalogentry>",
         "<lifecycle>" + vocabulary("status", "LOM-ESv1.0", "Draft") + "<status><source>" +
             lang("x-none", "LOM-ESv1.0") + "</source><value>" + lang("x-none", "Final") + lang("fr", "Finale") +
             "</value></status></lifecycle><educational><typicalagerange><string language=\"x-none\">8-10</string>"
             "<string language=\"fr\">8-10 ans</string></typicalagerange></educational>",
         {"Only the first string of each field was read. Strings in other languages left out of your imported file: "
          "<general> entry (fr); <lifecycle> status (fr); <educational> typicalagerange (fr)\r\rEach of these fields "
          "holds one value. Repeated elements left out of your imported file: <lifecycle> status: \"Draft\"\r\rThe "
          "export writes every vocabulary with the source \"LOMv1.0\". Sources of your imported file that are not "
          "kept: \"LOM-ESv1.0\" (1 value)\r\rEvery language is written as \"x-none\". Languages of your imported file "
          "that are not kept: fr"}},
        {"a classification whose strings are of the LOM form, in German, beside general strings in Spanish",
         "<description>" + lang("es", "C\u00e9lulas") + "</description>",
         "<classification>" + vocabulary("purpose", "LOMv1.0", "Discipline") +
             "<description><string language=\"de\">Biologie</string></description></classification>",
         {"Every language but those of the classifications is written as \"x-none\". Languages of your imported file "
          "that are not kept: es"},
         {},
         QStringLiteral("Shape"),
         -1,
         {},
         false}, // kept as it stands, in the strings of the other binding
        // A classification is written as it stands, but for text where the schema allows none: in its parts,
        // which hold elements only. Beside its own elements text is allowed, and kept.
        {"stray characters in each part of a classification, beside its elements and as character data",
         {},
         "<classification>w <purpose>v " + vocabulary("purpose", "LOMv1.0", "Idea").mid(9).chopped(10) +
             "</purpose><taxonpath>\n  v\n  <source>v " + lang("x-none", "Bloom") + "</source><taxon>v <id>1</id>"
             "<entry>" + lang("x-none", "Knowledge") + "<![CDATA[v]]></entry></taxon></taxonpath><description>" +
             lang("x-none", "Cells") + " v</description><keyword>v" + lang("x-none", "cell") +
             "</keyword></classification>",
         {"Values left out of your imported file: <classification> purpose: \"v\"; <classification> taxonpath: \"v\"; "
          "<classification> taxonpath/source: \"v\"; <classification> taxonpath/taxon: \"v\"; <classification> "
          "taxonpath/taxon/entry: \"v\"; <classification> description: \"v\"; <classification> keyword: \"v\""},
         {},
         QStringLiteral("Shape"),
         1,
         {"<classification>w <purpose><source>" + lang("x-none", "LOMv1.0") + "</source><value>" +
          lang("x-none", "Idea") + "</value></purpose><taxonpath><source>" + lang("x-none", "Bloom") +
          "</source><taxon><id>1</id><entry>" + lang("x-none", "Knowledge") + "</entry></taxon></taxonpath><description>" +
          lang("x-none", "Cells") + "</description><keyword>" + lang("x-none", "cell") + "</keyword></classification>"}},
        {"a contribution without a person before two kept ones: their roles outside the list quoted in their order, "
         "each once, the one without a person kept as Bo's",
         {},
         "<lifecycle><contribute>" + vocabulary("role", "LOMv1.0", "Creator") + "</contribute>" +
             contribute("Reviewer", "BEGIN:VCARD\nFN:Ann\nEND:VCARD") +
             contribute("Creator", "BEGIN:VCARD\nFN:Bo\nEND:VCARD") + "</lifecycle>",
         {"Unsupported value found in your imported file <lifecycle>: role \"Reviewer\", \"Creator\""}},
        {"a string with an attribute of the xml prefix beside its language",
         "<description><langstring xml:base=\"http://x.example/\" xml:lang=\"x-none\">Cells</langstring></description>",
         {},
         {}},
        {"a role outside the list on a contribution without a person, kept as the next one's, named as it is on a "
         "contribution with a person",
         {},
         "<lifecycle><contribute>" + vocabulary("role", "LOMv1.0", "Writer") + "</contribute><contribute><centity>"
         "<vcard>BEGIN:VCARD\nFN:Ann\nEND:VCARD</vcard></centity></contribute></lifecycle>",
         {"Unsupported value found in your imported file <lifecycle>: role \"Writer\""},
         {},
         QStringLiteral("Shape"),
         -1,
         {written("Writer", "Ann")}},
        {"a source of a stray character and two strings, and a role whose only element, after a stray character, is "
         "its source",
         vocabulary("structure", "LOMv1.0", "Hierarchical")
             .replace("<source>" + lang("x-none", "LOMv1.0"), "<source>v " + lang("x-none", "LOM") + lang("x-none", "v1.0")),
         "<lifecycle><contribute><role>v <source>" + lang("x-none", "LOMv1.0") + "</source></role><centity><vcard>"
         "BEGIN:VCARD\nFN:Ann\nEND:VCARD</vcard></centity></contribute></lifecycle>",
         {"Unsupported value found in your imported file <lifecycle>: role (no value element)\r\rValues left out of "
          "your imported file: <general> structure/source: \"v\"\r\rThe export writes every vocabulary with the source "
          "\"LOMv1.0\". Sources of your imported file that are not kept: \"LOM v1.0\" (1 value)"}},
        // A stray character before or after a role's string: the contribution is kept, the character alone named.
        {"a stray character before a role's string in a contribution whose person the next one gives, and after one",
         {},
         "<lifecycle><contribute>" + vocabulary("role", "LOMv1.0", "Publisher").replace("<value>", "<value>v ") +
             "</contribute><contribute><centity><vcard>BEGIN:VCARD\nFN:Ann\nEND:VCARD</vcard></centity></contribute>"
             "</lifecycle><metametadata>" +
             contribute("Creator", "BEGIN:VCARD\nFN:Cy\nEND:VCARD").replace("</value>", " v</value>") +
             "</metametadata>",
         {"Values left out of your imported file: <lifecycle> contribute/role/value: \"v\"; <metametadata> "
          "contribute/role/value: \"v\""},
         {},
         QStringLiteral("Shape"),
         -1,
         {"</status>" + written("Publisher", "Ann"), "<metametadata>" + written("Creator", "Cy")}},
        {"a stray character after a role's string, and before one in a contribution whose person the next one gives",
         {},
         "<lifecycle>" + contribute("Author", "BEGIN:VCARD\nFN:Ann\nEND:VCARD").replace("</value>", " v</value>") +
             "</lifecycle><metametadata><contribute>" +
             vocabulary("role", "LOMv1.0", "Validator").replace("<value>", "<value>v ") +
             "</contribute><contribute><centity><vcard>BEGIN:VCARD\nFN:Cy\nEND:VCARD</vcard></centity></contribute>"
             "</metametadata>",
         {"Values left out of your imported file: <lifecycle> contribute/role/value: \"v\"; <metametadata> "
          "contribute/role/value: \"v\""},
         {},
         QStringLiteral("Shape"),
         -1,
         {"</status>" + written("Author", "Ann"), "<metametadata>" + written("Validator", "Cy")}},
        {"stray characters beside a source's string, in the kept one of two contexts and in a later lifecycle, and a "
         "value's string given twice, bare and as a string",
         vocabulary("structure", "LOMv1.0", "Hierarchical").replace("<source>", "<source>v "),
         "<lifecycle><status><source>" + lang("x-none", "LOMv1.0") + "</source><value>Final " +
             lang("x-none", "Final") + "</value></status></lifecycle><educational>" +
             vocabulary("context", "LOMv1.0", "Higher Education") +
             vocabulary("context", "LOMv1.0", "Vocational Training").replace("<value>", "<value>v ") +
             "</educational><lifecycle><version>v " + lang("x-none", "2.0") + "</version></lifecycle>",
         {"Each of these fields holds one value. Repeated elements left out of your imported file: <educational> "
          "context: \"Higher Education\"; <lifecycle>: \"v 2.0\"\r\rValues left out of your imported file: <general> "
          "structure/source: \"v\"; <educational> context/value: \"v\""}},
        // Stray characters beside the elements of a value: each element read from its elements, the characters
        // named once, as what they are.
        {"stray characters beside the categories, before a contribution's role, its role's source and its date, "
         "after a status's value, before a duration, a learning time and a vocabulary's source, and as character "
         "data before an annotation's person; a value given bare after its source is read",
         {},
         "v <lifecycle>" +
             contribute("Author", "BEGIN:VCARD\nFN:Ann\nEND:VCARD")
                 .replace("<contribute>", "<contribute>v ")
                 .replace("<role>", "<role>v ")
                 .replace("</contribute>", "<date>v <datetime>2020-01-02</datetime></date></contribute>") +
             vocabulary("status", "LOMv1.0", "Final").replace("</status>", " v</status>") +
             "</lifecycle><technical>v <duration>v <datetime>PT1H</datetime></duration></technical><educational>"
             "<typicallearningtime>v <datetime>PT1H30M</datetime></typicallearningtime>" +
             vocabulary("interactivitytype", "LOMv1.0", "Active")
                 .replace("<interactivitytype>", "<interactivitytype>v ") +
             "<semanticdensity><source>" + lang("x-none", "LOMv1.0") + "</source>medium</semanticdensity></educational>"
             "<annotation><person><![CDATA[v]]> <vcard>BEGIN:VCARD\nFN:Cy\nEND:VCARD</vcard></person></annotation>",
         {"Unsupported element found in your imported file <lom>: #text",
          "Values left out of your imported file: <lifecycle> contribute: \"v\"; <lifecycle> contribute/role: \"v\"; "
          "<lifecycle> contribute/date: \"v\"; <lifecycle> status: \"v\"; <technical>: \"v\"; <technical> duration: "
          "\"v\"; <educational> typicallearningtime: \"v\"; <educational> interactivitytype: \"v\"; <annotation> "
          "person: \"v\""},
         {},
         QStringLiteral("Shape"),
         -1,
         {"<value>" + lang("x-none", "Final") + "</value></status>" + written("Author", "Ann") +
              "<date><datetime>2020-01-02</datetime>",
          "<description>" + lang("x-none", "01:00:00") + "</description></duration>",
          "<value>" + lang("x-none", "Active") + "</value></interactivitytype><semanticdensity><source>" +
              lang("x-none", "LOMv1.0") + "</source><value>" + lang("x-none", "medium") +
              "</value></semanticdensity><typicallearningtime><datetime>01:30:00",
          "<person><vcard> begin:vcard fn: Cy end:vcard </vcard></person>"}},
    };
    failOnUnanswered = false;
    // Each row is written, imported and exported afresh; shape.xml is overwritten for every row.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // A row's file replaces the default record. Otherwise the general element carries an extra
        // attribute and the title Shape, with row.general inside it after the title and
        // row.categories after it.
        writeFile(
            QStringLiteral("shape.xml"),
            (!row.file.isEmpty()
                 ? row.file
                 : "<lom xmlns=\"http://www.imsglobal.org/xsd/imsmd_rootv1p2p1\"><general uniqueElementName=\"general\">"
                   "<title>" +
                       lang("x-none", "Shape") + "</title>" + row.general + "</general>" + row.categories + "</lom>")
                .toUtf8());
        // Imported from a cleared record, so every field the row's text does not set stays
        // cleared.
        const ImportResult opened = importMetadataFile(path(QStringLiteral("shape.xml")), clearedRecord12());
        EXPECT_TRUE(opened.ok); // a general element with attributes is found
        EXPECT_EQ(opened.record.titleText, row.title);
        // Only rows that give a count check it; -1, the default, skips the check.
        if (row.classifications >= 0) {
            EXPECT_EQ(opened.record.lstClassification.size(), row.classifications);
        }
        QStringList notices;
        // Only the texts are compared; notice titles and icons are not part of the rows.
        for (const Notice &n : opened.notices)
            notices << n.text;
        // Joined with newlines and turned into std::string, so a mismatch prints both texts whole.
        EXPECT_EQ(notices.join(u'\n').toStdString(), row.notices.join(u'\n').toStdString());
        // Exported, it keeps what the notices do not name; its export, opened, names nothing this opening did not.
        EXPECT_EQ(unnamedLossesOfExport(binding(), dialogs, path(QStringLiteral("shape.xml")), opened.notices),
                  QStringList());
        // The file is loaded again as a document, which the checks below take in place of the
        // path.
        const LoadedMetadata loaded = loadMetadataFile12(path(QStringLiteral("shape.xml")));
        // Each piece in row.exported must appear in this export. The helper returns the pieces it
        // cannot find, so the empty text means all were found. For the comma keywords, the
        // expected export holds each part once, though "Sarbanes, Oxley" is given twice.
        EXPECT_EQ(piecesNotExported(binding(), *loaded.document, row.exported).join(u'\n').toStdString(), "");
        // The schema check counts only when the helper returns a value; an empty text then means
        // the export meets the schema, and any text is printed when the outcome differs from
        // row.valid.
        if (const std::optional<QString> invalid = exportInvalidity(binding(), *loaded.document, path(QString()))) {
            EXPECT_EQ(invalid->isEmpty(), row.valid) << invalid->toStdString();
        }
        // Reopening the export, with today as its day, must raise no notice that the first opening
        // did not raise; the status-outside-its-list notice is exempted, with an empty reason.
        EXPECT_EQ(namedOnlyWhenReopened(binding(), dialogs, *loaded.document, opened.notices, QDate::currentDate(),
                                        path(QString()), {{readers::kStatusNotRecommended, ""}}),
                  QStringList());
    }
    // A classification read back, with what an Update from its fields leaves out of it.
    const struct {
        // Classification fragments parsed on their own, each expected to give a keyword text and
        // exactly one notice.
        const char *what;
        // The fragment text, given to parseClassification without a file.
        QString fragment;
        QString keywords; // the classification's keywords as its field shows them
        // The one notice text the fragment must raise.
        QString notice;
    } fragments[] = {
        {"taxon paths of two sources: the last source kept, the taxon that moves under it from the other named",
         "<classification><taxonpath><source>" + lang("x-none", "Bloom") + "</source><taxon><id>1</id><entry>" +
             lang("x-none", "Knowledge") + "</entry></taxon></taxonpath><taxonpath><source>" + lang("x-none", "ACM") +
             "</source><taxon><id>2</id><entry>" + lang("x-none", "Computing") + "</entry></taxon></taxonpath>"
             "</classification>",
         {},
         "Every taxon is written under the one taxon source of the classification fields. Taxa of your imported file "
         "moved from another source: \"Knowledge\" (from \"Bloom\")"},
        {"a keyword holding a comma, which an Update writes as a keyword for each part",
         "<classification><keyword>" + lang("x-none", "safety") + "</keyword><keyword>" +
             lang("x-none", "health, safety and welfare") + "</keyword></classification>",
         "safety,health, safety and welfare",
         "The export writes a keyword holding a comma as one keyword for each part between commas. Keywords of your "
         "imported file that are split: \"health, safety and welfare\""},
    };
    // parseClassification works on the fragment text with no file or folder; ASSERT stops the row
    // if it fails, since the checks after it would mean nothing.
    for (const auto &row : fragments) {
        SCOPED_TRACE(row.what);
        // A fresh cleared record per row, so the keyword text comes from this fragment alone.
        Record12 entry = clearedRecord12();
        Notices notices;
        ASSERT_TRUE(parseClassification(row.fragment, entry, notices));
        // The first row expects an empty keyword text. The second expects its keywords joined by a
        // bare comma, "safety,health, safety and welfare", where the comma inside a keyword looks
        // the same as the separator; that is why its notice names the split.
        EXPECT_EQ(entry.classificationKeywordsText, row.keywords);
        // ASSERT so that notices[0] below is never read from an empty list.
        ASSERT_EQ(notices.size(), 1);
        EXPECT_EQ(notices[0].text.toStdString(), row.notice.toStdString());
    }
}

} // namespace
