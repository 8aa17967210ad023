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

} // namespace ts
