/*
 * Writes each classification to its own numbered fragment file below the program folder, as
 * standalone XML with CRLF line endings, and lists the numbers it wrote.
 */
#include "keptclassifications.h"

#include "textutil.h"
#include "writefailure.h"
#include "xmlwalk.h"

#include "platform/programfolder.h"
#include "platform/textfile.h"
#include "platform/xmldocument.h"

namespace ts {

bool storeClassifications(const QList<XmlNode> &classifications, const QString &folderName,
                          const CheckTables &tables, QStringList &ids, Notices &notices)
{
    ids.clear();
    for (qsizetype i = 0; i < classifications.size(); ++i) {
        const XmlNode &classification = classifications.at(i);
        const QString number = QString::number(i + 1);
        const QString text =
            withCrLf(standaloneXml(classification, textsNotAllowed(classification, tables))) + QStringLiteral("\r\n");
        const QString path = programPath(folderName + QLatin1Char('/') + number + QStringLiteral(".xml"));
        QString error;
        if (!writeTextFile(path, text, &error, WriteKind::Scratch)) {
            notices.append(fragmentFailureNotice(folderName, path, error));
            // The first failed write ends the loop: ids then holds only the earlier numbers, and
            // the fragments already written are left in place.
            return false;
        }
        ids.append(number);
    }
    return true;
}

} // namespace ts
