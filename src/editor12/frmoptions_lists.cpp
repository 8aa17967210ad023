// The SCORM 1.2 editor's classifications: each one the list names is kept as a fragment file temp12/<id>.xml
// below the program folder, written from the classification fields and read back into them.

#include "frmoptions.h"
#include "record12binding.h"

#include "model12/buildxml.h"
#include "model12/reader12.h"
#include "model12/writer12.h"
#include "platform/programfolder.h"
#include "shared/notice.h"

#include <optional>

namespace ts {

bool FrmOptions::writeClassification(const QString &id)
{
    // The id is checked as a file name first; a refused id or a failed write is said, and nothing is listed.
    return buildClassificationXML(id, readRecord(*this), writeContext());
}

std::optional<Record12> FrmOptions::classificationEntry(const QString &id, Notices &notices) const
{
    const QString text = kit::readFragmentFile(fragmentPath12(programFolder(), id));
    // The classification alone, as the fragment gives it: a field it does not fill is empty, not what the window
    // showed before; and what the fields do not hold of it is named, also where another field of the record holds
    // the same text.
    Record12 entry;
    if (!parseClassification(text, entry, notices))
        return std::nullopt;
    return entry;
}

} // namespace ts
