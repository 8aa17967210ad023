// The SCORM 1.2 editor's classifications: each one the list names is kept as a fragment file temp12/<id>.xml
// below the program folder, written from the classification fields and read back into them.

#include "frmoptions.h"
#include "record12binding.h"

#include "model12/buildxml.h"
#include "model12/reader12.h"
#include "model12/writer12.h"
#include "platform/programfolder.h"
#include "shared/notice.h"

#include <QListWidget>

namespace ts {

bool FrmOptions::writeClassification(const QString &id)
{
    // The id is checked as a file name first; a refused id or a failed write is said, and nothing is listed.
    return buildClassificationXML(id, readRecord(*this), writeContext());
}

bool FrmOptions::classificationEntry(const QString &id, Record12 &entry, Notices &notices) const
{
    const QString text = kit::readFragmentFile(fragmentPath12(programFolder(), id));
    // The reader sets what the fragment holds and leaves the other classification fields as they are. Nothing
    // else of the record is read along: what the fields do not hold of the fragment is named, also where another
    // field holds the same text.
    const Record12 shown = readRecord(*this);
    entry = {};
    for (QString Record12::*field : {&Record12::classificationCombo, &Record12::classificationText,
                                     &Record12::classificationKeywordsText, &Record12::txtTaxonSource})
        entry.*field = shown.*field;
    return parseClassification(text, entry, notices);
}

void FrmOptions::readClassification(const QString &id)
{
    Record12 entry;
    Notices notices;
    if (!classificationEntry(id, entry, notices)) {
        showNotices(notices);
        return;
    }
    setFieldText(QStringLiteral("classificationCombo"), entry.classificationCombo);
    setFieldText(QStringLiteral("classificationText"), entry.classificationText);
    setFieldText(QStringLiteral("classificationKeywordsText"), entry.classificationKeywordsText);
    setFieldText(QStringLiteral("txtTaxonSource"), entry.txtTaxonSource);
    static_cast<QListWidget *>(control(QStringLiteral("lstTaxon")))->addItems(entry.lstTaxon);
}

Notices FrmOptions::classificationLeftOut(const QString &id) const
{
    Record12 entry;
    Notices notices;
    return classificationEntry(id, entry, notices) ? notices : Notices();
}

} // namespace ts
