// Times lomshift's conversion of inputs that double in size, side by side in one run, and prints the growth
// of the time for each doubling (about 2 where the time is in step with the input, about 4 where it grows
// with its square):
//   - a SCORM 1.2 manifest of as many items as resources, converted as a manifest;
//   - the same manifest given as a metadata file, which is converted as a manifest to choose the advice;
//   - the same with an inline record in every resource;
//   - a SCORM 1.2 metadata record of as many contributions.
//
//   growthbench [first count] [doublings] [runs]   (default: 1000 3 3: 1,000, 2,000, 4,000 and 8,000, each
//                                                   the best of 3 conversions)
//
// The times are those of the conversion alone (the stylesheets are loaded before), the best of the runs, so
// that other work on the machine weighs little on the growth. Build with -DTAGSMITH_BENCH=ON, preferably in a
// Release build.

#include "lomshift/common.h"
#include "lomshift/engine.h"
#include "platform/programfolder.h"
#include "platform/scripteddialogs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace ts;

namespace {

QByteArray manifestHead()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<manifest identifier=\"BENCH\" version=\"1\" xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\"\n"
           "    xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_rootv1p2\"\n"
           "    xmlns:imsmd=\"http://www.imsglobal.org/xsd/imsmd_rootv1p2p1\">\n"
           "  <metadata><schema>ADL SCORM</schema><schemaversion>1.2</schemaversion></metadata>\n";
}

// A short record of the kind an authoring tool writes into each resource.
QByteArray inlineRecord(int i)
{
    const QByteArray n = QByteArray::number(i);
    return "<metadata><imsmd:lom><imsmd:general><imsmd:title><imsmd:langstring xml:lang=\"en\">Page " + n +
           "</imsmd:langstring></imsmd:title><imsmd:description><imsmd:langstring xml:lang=\"en\">What page " + n +
           " teaches</imsmd:langstring></imsmd:description><imsmd:keyword><imsmd:langstring xml:lang=\"en\">page" +
           "</imsmd:langstring></imsmd:keyword></imsmd:general><imsmd:lifecycle><imsmd:contribute><imsmd:role>" +
           "<imsmd:source><imsmd:langstring xml:lang=\"x-none\">LOMv1.0</imsmd:langstring></imsmd:source>" +
           "<imsmd:value><imsmd:langstring xml:lang=\"x-none\">Author</imsmd:langstring></imsmd:value></imsmd:role>" +
           "<imsmd:centity><imsmd:vcard>BEGIN:VCARD FN:Ann Author END:VCARD</imsmd:vcard></imsmd:centity>" +
           "<imsmd:date><imsmd:datetime>2004-03-07</imsmd:datetime></imsmd:date></imsmd:contribute>" +
           "</imsmd:lifecycle><imsmd:technical><imsmd:format>text/html</imsmd:format></imsmd:technical>" +
           "</imsmd:lom></metadata>";
}

// A manifest of `count` items, each of its own resource with a file and a dependency on the one before.
QByteArray manifest(int count, bool records)
{
    QByteArray text = manifestHead();
    text += "  <organizations default=\"ORG\"><organization identifier=\"ORG\"><title>Bench</title>\n";
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += "    <item identifier=\"ITEM" + n + "\" identifierref=\"RES" + n + "\"><title>Page " + n +
                "</title>" + (i % 4 == 0 ? "<adlcp:masteryscore>80</adlcp:masteryscore>" : "") + "</item>\n";
    }
    text += "  </organization></organizations>\n  <resources>\n";
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += "    <resource identifier=\"RES" + n + "\" type=\"webcontent\" adlcp:scormtype=\"sco\" href=\"p" + n +
                ".html\">" + (records ? inlineRecord(i) : QByteArray()) + "<file href=\"p" + n + ".html\"/>" +
                (i > 0 ? "<dependency identifierref=\"RES" + QByteArray::number(i - 1) + "\"/>" : "") +
                "</resource>\n";
    }
    return text + "  </resources>\n</manifest>\n";
}

QByteArray contributions(int count)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<lom xmlns=\"http://www.imsglobal.org/xsd/imsmd_rootv1p2p1\"><general><title>"
                      "<langstring xml:lang=\"en\">Many contributions</langstring></title></general><lifecycle>\n";
    for (int i = 0; i < count; ++i)
        text += "<contribute><role><source><langstring xml:lang=\"x-none\">LOMv1.0</langstring></source><value>"
                "<langstring xml:lang=\"x-none\">Author</langstring></value></role><centity><vcard>BEGIN:VCARD "
                "FN:Person " +
                QByteArray::number(i) + " END:VCARD</vcard></centity><date><datetime>2004-03-07</datetime></date>" +
                "</contribute>\n";
    return text + "</lifecycle></lom>\n";
}

struct Kind {
    const char *label;
    const char *type; // the conversion type the file is given to
    std::function<QByteArray(int)> make;
    // Whether the conversion came out as it should (a manifest given as metadata is refused with the advice).
    std::function<bool(const lomshift::Conversion &)> ok;
};

bool converted(const lomshift::Conversion &c) { return c.converted(); }

bool advised(const lomshift::Conversion &c)
{
    return c.failure.contains(QLatin1String("to be converted with \"Manifest files\""));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int first = args.size() > 1 ? args.at(1).toInt() : 1000;
    const int doublings = args.size() > 2 ? args.at(2).toInt() : 3;
    const int runs = std::max(1, args.size() > 3 ? args.at(3).toInt() : 3);
    setProgramFolder(QStringLiteral(TAGSMITH_PROGRAM_DIR));
    ScriptedDialogs dialogs; // any box is recorded, none waits
    setDialogs(&dialogs);
    QTemporaryDir folder;

    const QList<Kind> kinds = {
        {"manifest", "Manifest", [](int n) { return manifest(n, false); }, converted},
        {"manifest given as metadata", "Metadata", [](int n) { return manifest(n, false); }, advised},
        {"manifest, a record in each resource", "Manifest", [](int n) { return manifest(n, true); }, converted},
        {"record of contributions", "Metadata", contributions, converted},
    };
    QList<int> counts;
    for (int i = 0, n = first; i <= doublings; ++i, n *= 2)
        counts << n;

    std::printf("%-37s", "seconds to convert, by count");
    for (const int n : counts)
        std::printf("%9d", n);
    std::printf("   growth per doubling\n");
    bool allRight = true;
    for (const Kind &kind : kinds) {
        lomshift::Converter converter(QString::fromLatin1(kind.type),
                                      programPath(lomshift::stylesheetFor(QString::fromLatin1(kind.type))));
        QList<double> seconds;
        for (const int n : counts) {
            const QString path = folder.filePath(QStringLiteral("%1-%2.xml").arg(seconds.size()).arg(n));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(kind.make(n)) < 0)
                return 2;
            file.close();
            if (seconds.isEmpty())
                converter.doConversion(path); // loads the stylesheets, untimed
            double best = 0;
            for (int run = 0; run < runs; ++run) {
                QElapsedTimer timer;
                timer.start();
                const lomshift::Conversion result = converter.doConversion(path);
                const double elapsed = timer.nsecsElapsed() / 1e9;
                best = run == 0 ? elapsed : std::min(best, elapsed);
                allRight = allRight && kind.ok(result);
            }
            seconds << best;
        }
        std::printf("%-37s", kind.label);
        for (const double s : seconds)
            std::printf("%9.3f", s);
        std::printf("  ");
        for (qsizetype i = 1; i < seconds.size(); ++i)
            std::printf(" %5.2f", seconds.at(i) / seconds.at(i - 1));
        std::printf("   (x%.1f for x%d)\n", seconds.constLast() / seconds.constFirst(), counts.constLast() / first);
    }
    if (!allRight)
        std::printf("Some conversion did not come out as it should.\n");
    return allRight ? 0 : 1;
}
