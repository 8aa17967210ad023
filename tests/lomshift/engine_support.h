#pragma once
// The conversion tests' fixture: a program folder of its own for each test, the converter of a type with
// the program's stylesheets (or one of the test's own) and a fixed time of day, and the schema's verdict.

#include "support/testmain.h"

#include "lomshift/common.h"
#include "lomshift/run.h"
#include "platform/programfolder.h"
#include "platform/schema_support.h"

#include <QDir>

namespace ts::test::lomshift {

using namespace ts::lomshift;
using namespace Qt::StringLiterals;

inline const QByteArray kRecord12 = "<lom xmlns='http://www.imsglobal.org/xsd/imsmd_rootv1p2p1'><general/></lom>";

class Engine : public ts::test::ProgramFolderTest {
protected:
    QString p(const char *relative) const { return path(QString::fromLatin1(relative)); }
    Converter converter(const QString &type = u"Metadata"_s, const QString &sheet = {})
    {
        return Converter(type, sheet.isEmpty() ? programPath(stylesheetFor(type)) : sheet,
                         [] { return QTime(15, 4, 5); });
    }
    RunReport run(const QStringList &files, const Target &target, const QString &sheet = {})
    {
        Converter c = converter(u"Metadata"_s, sheet);
        return runConversion(c, files, target);
    }
    // A stylesheet of the program folder whose one template writes the body.
    QString sheet(const QByteArray &body)
    {
        writeFile(u"xsl/test.xsl"_s, "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
                                     "<xsl:template match='/'>" +
                                         body + "</xsl:template></xsl:stylesheet>");
        return p("xsl/test.xsl");
    }
};

// The schema's verdict on the file: "valid" or why not.
inline std::string verdict(const SchemaCache &schema, const QString &file)
{
    const ts::test::schema::Verdict v = ts::test::schema::judge(schema, file);
    return v.valid ? "valid" : v.error.reason.toStdString();
}

inline QStringList xmlFiles(const QString &folder)
{
    QStringList out;
    for (const QString &name : QDir(folder).entryList({u"*.xml"_s}, QDir::Files, QDir::Name))
        out << folder + u'/' + name;
    return out;
}

} // namespace ts::test::lomshift
