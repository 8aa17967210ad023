// Times lomshift's conversion of many SCORM 1.2 records, converted only and then converted and written as a
// wizard run writes them (each file atomically, on the disk before it replaces the old one), beside libxslt
// running the same stylesheet over the same files in this process as xsltproc runs it (each file parsed from
// its path with xsltproc's options, transformed without parameters, its result written after the one before
// into one file), beside xsltproc itself where it is installed (in one process), and beside both running the
// stylesheets as they were before they marked what they carry over (commit b848201, which the build takes
// from the repository's history into bench/xsl-b848201).
//
//   convertbench [count] [folder] [side] [runs]   (default: 1000 records in a temporary folder, every side,
//                                                  3 runs)
//
// side "lomshift", "libxslt" or "xsltproc" runs that side only, so that each can be timed as a whole process;
// "all" (the default) runs every side, and an empty folder ("") stands for a temporary one. The sides take turns,
// run after run, and the ratios are those of the medians. Under valgrind --tool=callgrind (with 1 run), each part run in this process is counted in a file
// of its own (callgrind.out.<pid>.<n>, whose "Trigger:" line names the part): instruction counts, which other
// work on the machine does not move.
//
// The records are copies of the SCORM 1.2 writers' golden files; with a folder given they stay there
// (records in <folder>/in, lomshift's results in <folder>/lomshift, xsltproc's in <folder>/xsltproc.out,
// libxslt's in <folder>/libxslt.out), so that either side can be timed again from outside. Build with
// -DTAGSMITH_BENCH=ON in a Release build.

#include "lomshift/common.h"
#include "lomshift/run.h"
#include "platform/scripteddialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <libxml/xmlIO.h>
#include <libxslt/documents.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <algorithm>
#include <cstdio>
#include <tuple>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TAGSMITH_COUNT_PART(name) CALLGRIND_DUMP_STATS_AT(name)
#else
#define TAGSMITH_COUNT_PART(name)
#endif

using namespace ts;

namespace {

// Under callgrind, what ran since the last part is counted apart, under its name.
void endPart(const char *name)
{
    TAGSMITH_COUNT_PART(name);
    (void)name;
}

QStringList makeRecords(const QString &folder, int count)
{
    const QDir goldens(QStringLiteral(TAGSMITH_GOLDEN_DIR));
    const QStringList names = goldens.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    QDir().mkpath(folder);
    QStringList files;
    for (int i = 0; i < count && !names.isEmpty(); ++i) {
        const QString target = QStringLiteral("%1/record%2.xml").arg(folder).arg(i + 1, 4, 10, QLatin1Char('0'));
        QFile::remove(target);
        QFile::copy(goldens.filePath(names.at(i % names.size())), target);
        files << target;
    }
    return files;
}

// lomshift's side: every record converted, then converted and written. False when one was not written.
bool runLomshift(const QString &stylesheet, const QStringList &files, const QString &out, double &convertSeconds,
                 double &writeSeconds)
{
    QElapsedTimer timer;
    endPart("setup");
    timer.start();
    lomshift::Converter converter(QStringLiteral("Metadata"), stylesheet);
    int converted = 0;
    for (const QString &file : files)
        converted += converter.doConversion(file).converted() ? 1 : 0;
    convertSeconds = timer.nsecsElapsed() / 1e9;
    endPart("lomshift: converted only");
    std::printf("lomshift: %d of %d records converted in %.3f s\n", converted, int(files.size()), convertSeconds);
    timer.restart();
    const lomshift::RunReport report = lomshift::runConversion(converter, files, {false, true, out});
    writeSeconds = timer.nsecsElapsed() / 1e9;
    endPart("lomshift: converted and written");
    std::printf("lomshift: %d records converted and written in %.3f s (%s)\n", int(files.size()), writeSeconds,
                report.complete() ? "all written" : "NOT all written");
    return report.complete();
}

// While it lives, files are read as xsltproc --nonet reads them: once lomshift has run, its own loaders of
// stylesheets and of files stay for the process, and read nothing that lomshift does not read itself.
class ReadAsXsltproc {
public:
    ReadAsXsltproc() : m_stylesheets(xsltDocDefaultLoader), m_files(xmlGetExternalEntityLoader())
    {
        xsltSetLoaderFunc(nullptr);
        xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
    }
    ~ReadAsXsltproc()
    {
        xmlSetExternalEntityLoader(m_files);
        xsltSetLoaderFunc(m_stylesheets);
    }
    ReadAsXsltproc(const ReadAsXsltproc &) = delete;
    ReadAsXsltproc &operator=(const ReadAsXsltproc &) = delete;

private:
    xsltDocLoaderFunc m_stylesheets;
    xmlExternalEntityLoader m_files;
};

// The same stylesheet run by the library in this process as xsltproc runs it; 0 when the stylesheet is missing
// or does not compile.
double runLibxslt(const QString &stylesheet, const QStringList &files, const QString &out, const char *which,
                  const char *part)
{
    const ReadAsXsltproc asXsltproc;
    endPart("setup");
    QElapsedTimer timer;
    timer.start();
    const QByteArray sheet = QFile::encodeName(stylesheet);
    xsltStylesheetPtr style = xsltParseStylesheetFile(reinterpret_cast<const xmlChar *>(sheet.constData()));
    FILE *results = style ? std::fopen(QFile::encodeName(out).constData(), "wb") : nullptr;
    int transformed = 0;
    for (qsizetype i = 0; results && i < files.size(); ++i) {
        const QByteArray path = QFile::encodeName(files.at(i));
        xmlDocPtr doc = xmlReadFile(path.constData(), nullptr, XSLT_PARSE_OPTIONS | XML_PARSE_NONET);
        if (!doc)
            continue;
        xsltTransformContextPtr ctxt = xsltNewTransformContext(style, doc);
        xmlDocPtr result = xsltApplyStylesheetUser(style, doc, nullptr, nullptr, nullptr, ctxt);
        xsltFreeTransformContext(ctxt);
        if (result && xsltSaveResultToFile(results, result, style) >= 0)
            ++transformed;
        xmlFreeDoc(result);
        xmlFreeDoc(doc);
    }
    if (results)
        std::fclose(results);
    if (style)
        xsltFreeStylesheet(style);
    const double seconds = timer.nsecsElapsed() / 1e9;
    endPart(part);
    if (!style) {
        std::printf("libxslt: %s could not be loaded (%s)\n", which, qPrintable(stylesheet));
        return 0;
    }
    std::printf("libxslt: %s over the same %d records in %.3f s in this process (%d transformed)\n", which,
                int(files.size()), seconds, transformed);
    return seconds;
}

using Times = QList<double>;

// The median of the times; 0 when there is none, or when one side could not run (a time of 0).
double median(Times times)
{
    if (times.isEmpty() || times.contains(0.0))
        return 0;
    std::sort(times.begin(), times.end());
    const qsizetype middle = times.size() / 2;
    return times.size() % 2 ? times.at(middle) : (times.at(middle - 1) + times.at(middle)) / 2;
}

void printRatios(const char *reference, double convertSeconds, double writeSeconds, double same, double unmarked)
{
    if (same > 0)
        std::printf("ratio lomshift / %s: %.2f converted only, %.2f converted and written\n", reference,
                    convertSeconds / same, writeSeconds / same);
    if (unmarked > 0)
        std::printf("ratio lomshift / %s before the marks: %.2f converted only\n", reference,
                    convertSeconds / unmarked);
}

// xsltproc's side, in one process; 0 when it is not installed or the stylesheet is missing.
double runXsltproc(const QString &stylesheet, const QStringList &files, const QString &out, const char *which)
{
    const QString xsltproc = QStandardPaths::findExecutable(QStringLiteral("xsltproc"));
    if (xsltproc.isEmpty()) {
        std::printf("xsltproc: not installed\n");
        return 0;
    }
    if (!QFile::exists(stylesheet)) {
        std::printf("xsltproc: %s not found (%s)\n", which, qPrintable(stylesheet));
        return 0;
    }
    QProcess process;
    process.setStandardOutputFile(out);
    QElapsedTimer timer;
    timer.start();
    process.start(xsltproc, QStringList{QStringLiteral("--nonet"), stylesheet} + files);
    process.waitForFinished(-1);
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("xsltproc: %s over the same %d records in %.3f s (exit %d)\n", which, int(files.size()), seconds,
                process.exitCode());
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int count = args.size() > 1 ? args.at(1).toInt() : 1000;
    QTemporaryDir temporary;
    const QString folder = args.size() > 2 && !args.at(2).isEmpty() ? args.at(2) : temporary.path();
    const QString side = args.size() > 3 ? args.at(3) : QStringLiteral("all");
    const int runs = args.size() > 4 ? std::max(1, args.at(4).toInt()) : 3;
    ScriptedDialogs dialogs; // any box is recorded, none waits
    setDialogs(&dialogs);

    const QString stylesheet = QStringLiteral(TAGSMITH_PROGRAM_DIR "/xsl/metadataTransform.xsl");
    const QString unmarkedStylesheet = QStringLiteral(TAGSMITH_UNMARKED_XSL "/metadataTransform.xsl");
    const QStringList files = makeRecords(folder + QStringLiteral("/in"), count);
    QDir().mkpath(folder + QStringLiteral("/lomshift"));
    const bool all = side == QLatin1String("all");
    // The sides take turns, run after run, so that a change in the machine's speed weighs on each alike.
    Times library, libraryUnmarked, converted, written, theirs, unmarked;
    bool complete = true;
    for (int run = 1; run <= runs; ++run) {
        if (runs > 1)
            std::printf("run %d of %d\n", run, runs);
        if (all || side == QLatin1String("libxslt")) {
            library << runLibxslt(stylesheet, files, folder + QStringLiteral("/libxslt.out"), "the same stylesheet",
                                  "libxslt: the same stylesheet");
            libraryUnmarked << runLibxslt(unmarkedStylesheet, files, folder + QStringLiteral("/libxslt-b848201.out"),
                                          "the stylesheets before the marks",
                                          "libxslt: the stylesheets before the marks");
        }
        if (all || side == QLatin1String("lomshift")) {
            double convertSeconds = 0;
            double writeSeconds = 0;
            const bool allWritten =
                runLomshift(stylesheet, files, folder + QStringLiteral("/lomshift"), convertSeconds, writeSeconds);
            complete = complete && allWritten;
            converted << convertSeconds;
            written << writeSeconds;
        }
        if (all || side == QLatin1String("xsltproc")) {
            theirs << runXsltproc(stylesheet, files, folder + QStringLiteral("/xsltproc.out"), "the same stylesheet");
            unmarked << runXsltproc(unmarkedStylesheet, files, folder + QStringLiteral("/xsltproc-b848201.out"),
                                    "the stylesheets before the marks");
        }
    }
    if (runs > 1 && median(converted) > 0)
        std::printf("medians of %d runs: lomshift %.3f s converted only, %.3f s converted and written\n", runs,
                    median(converted), median(written));
    for (const auto &[name, same, before] : {std::tuple("libxslt", &library, &libraryUnmarked),
                                             std::tuple("xsltproc", &theirs, &unmarked)})
        if (runs > 1 && median(*same) > 0)
            std::printf("medians of %d runs: %s %.3f s with the same stylesheet, %.3f s before the marks\n", runs,
                        name, median(*same), median(*before));
    if (all) {
        printRatios("xsltproc", median(converted), median(written), median(theirs), median(unmarked));
        printRatios("libxslt", median(converted), median(written), median(library), median(libraryUnmarked));
    }
    return complete ? 0 : 1;
}
