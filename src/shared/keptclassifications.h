#pragma once
// The classifications of an opened record travel as they stand, each in a fragment file of its own below the
// program folder, numbered in the order of the file, until an export pastes them into its record.

#include "notice.h"
#include "readcheck.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ts {

class XmlNode;

// Writes each classification, without the text its binding's schema allows it nowhere (textsNotAllowed,
// which the check of the opening names), as <folderName>/<n>.xml of the program folder, and lists each number
// in `ids`. False, with the notice of the folder that could not be written, at the first that fails.
bool storeClassifications(const QList<XmlNode> &classifications, const QString &folderName,
                          const CheckTables &tables, QStringList &ids, Notices &notices);

} // namespace ts
