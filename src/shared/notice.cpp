/*
 * Shows the import's notices in message boxes and builds the texts of two kinds of notice: one for
 * a text that does not parse as XML, and one for how a file's bytes were decoded. Notices are
 * shown either in a box each, or joined in one box that takes the first notice's buttons, icon and
 * title. decodingNotice wraps decodingNoticeText, which says one thing, chosen in this order: a
 * form of bytes that is refused, a declared encoding the bytes contradict, bytes not valid in the
 * encoding read, an unknown declared encoding, and bytes read as Windows-1252 for not being UTF-8.
 */
#include "notice.h"

#include "platform/textfile.h"
#include "platform/xmldocument.h"

#include <QDir>

namespace ts {

void showNotices(const Notices &notices)
{
    for (const Notice &notice : notices)
        msgBox(notice.text, notice.buttons, notice.icon, notice.title);
}

void showNoticesInOneBox(const Notices &notices)
{
    // An empty list shows no box; the return also keeps first() below from being called on an
    // empty list.
    if (notices.isEmpty())
        return;
    QStringList texts;
    for (const Notice &notice : notices)
        texts << notice.text;
    const Notice &first = notices.first();
    // Two carriage returns put a blank line between texts. The icons, titles and buttons of the
    // later notices are not used.
    msgBox(texts.join(QStringLiteral("\r\r")), first.buttons, first.icon, first.title);
}

Notice parseErrorNotice(const QString &prefix, const ParseError &error, const QString &lineBreak, Icon icon,
                        const QString &title)
{
    const QString blankLine = lineBreak + lineBreak;
    Notice notice;
    notice.text = prefix + QString::number(error.line) + QStringLiteral(", position ") +
                  QString::number(error.linepos) + blankLine + error.srcText + blankLine + error.reason;
    notice.icon = icon;
    notice.title = title;
    return notice;
}

Notice xmlFileParseNotice(const ParseError &error, const QString &path)
{
    Notice notice = parseErrorNotice(QStringLiteral("Unsupported XML on line "), error, QStringLiteral("\r\n"),
                                     Icon::Information, QStringLiteral("Notice"));
    // With an empty path the notice ends after the parser's reason.
    if (!path.isEmpty())
        notice.text += QStringLiteral("\r\n\r\nFile: ") + QDir::toNativeSeparators(path);
    return notice;
}

QString unreadableText(const DecodedText &decoded, const QString &subject)
{
    if (!decoded.unreadable)
        return {};
    return QStringLiteral("%1 cannot be read: its bytes are in %2, which this program does not read. Save it in "
                          "UTF-8 and try again.")
        .arg(subject, *decoded.unreadable);
}

QString decodingNoticeText(const DecodedText &decoded, const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    // A refused form of bytes outranks every other case, because nothing of the file was read.
    if (decoded.unreadable)
        return unreadableText(decoded, shown);
    // Built first because both the contradiction case and the plain case below use it; a
    // firstBadLine of 0 means no bad bytes.
    const QString badBytes =
        decoded.firstBadLine > 0
            ? QStringLiteral("Some bytes of %1 are not valid %2; they are shown as \"\uFFFD\". The first is on "
                             "line %3.")
                  .arg(shown, decoded.encoding)
                  .arg(decoded.firstBadLine)
            : QString();
    if (const auto &c = decoded.contradiction) {
        const QString said =
            QStringLiteral("%1 declares the encoding \"%2\", but its bytes are in %3").arg(shown, c->declared, c->form);
        // Bytes that contradict the declaration and are not UTF-8 either are read as Windows-1252,
        // and that is said in place of the bad-byte sentence.
        if (decoded.firstNotUtf8Line > 0)
            return said + QStringLiteral(", and some of them are not valid UTF-8; it is read as Windows-1252. The "
                                         "first is on line %1.")
                              .arg(decoded.firstNotUtf8Line);
        // An empty encoding name is shown as UTF-8.
        const QString read = decoded.encoding.isEmpty() ? QStringLiteral("UTF-8") : decoded.encoding;
        return said + QStringLiteral("; it is read as %1.").arg(read) +
               (badBytes.isEmpty() ? QString() : QLatin1Char(' ') + badBytes);
    }
    if (!badBytes.isEmpty())
        return badBytes;
    // Checked before the unknown encoding alone, so that the fallback to Windows-1252 is named
    // when it happened.
    if (decoded.unknownEncoding && decoded.firstNotUtf8Line > 0)
        return QStringLiteral("%1 declares the encoding \"%2\", which is not known here, and some of its bytes are "
                              "not valid UTF-8; it is read as Windows-1252. The first is on line %3.")
            .arg(shown, *decoded.unknownEncoding)
            .arg(decoded.firstNotUtf8Line);
    if (decoded.unknownEncoding)
        return QStringLiteral("%1 declares the encoding \"%2\", which is not known here; it is read as UTF-8.")
            .arg(shown, *decoded.unknownEncoding);
    if (decoded.firstNotUtf8Line > 0)
        return QStringLiteral("Some bytes of %1 are not valid UTF-8; it is read as Windows-1252. The first is on "
                              "line %2.")
            .arg(shown)
            .arg(decoded.firstNotUtf8Line);
    // Empty means nothing to say; decodingNotice then gives no value.
    return {};
}

std::optional<Notice> decodingNotice(const DecodedText &decoded, const QString &path)
{
    const QString text = decodingNoticeText(decoded, path);
    if (text.isEmpty())
        return std::nullopt;
    return Notice{text, QStringLiteral("Notice"), Icon::Exclamation};
}

} // namespace ts
