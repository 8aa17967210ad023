#pragma once
// How both editors keep their classifications: each one the list names is a fragment file, written from the
// classification fields and read back into a record of the binding's own, whose classification fields are
// then shown. A fragment read back shows what it holds and says nothing of what the fields cannot hold of it,
// since it stays as it stands; an Update from the fields names that, when it leaves it out or writes it
// otherwise.

#include "editorwindow.h"
#include "listeditor.h"

#include "platform/programfolder.h"
#include "shared/notice.h"
#include "shared/taxonpaths.h"

#include <QFileInfo>
#include <QListWidget>
#include <QString>
#include <functional>
#include <optional>

namespace ts::kit {

// `write` writes the classification fields as the fragment of an id; `path` names the fragment file of an id
// in the program folder; `parse` reads the text of a fragment into an empty record, with what the fields do not
// hold of it as an Update that writes its taxon paths so leaves it out, and is false when the text is no XML;
// `fields` is the record the window's fields hold, and `held` what a record holds as the writers write it.
template <class Record>
FragmentStore classificationStore(EditorWindow &window, std::function<bool(const QString &id)> write,
                                  QString (*path)(const QString &programDir, const QString &id),
                                  bool (*parse)(const QString &text, Record &record, Notices &notices,
                                                const TaxonPathsWritten &written),
                                  std::function<Record()> fields, HeldTexts (*held)(const Record &record))
{
    const auto fragmentPath = [path](const QString &id) { return path(programFolder(), id); };
    // The classification alone, as the fragment gives it: a field it does not fill is empty, not what the window
    // showed before; and what the fields do not hold of it is named, also where another field of the record holds
    // the same text.
    const auto entryOf = [fragmentPath, parse](const QString &id, Notices &notices,
                                               const TaxonPathsWritten &written) -> std::optional<Record> {
        Record entry;
        if (!parse(readFragmentFile(fragmentPath(id)), entry, notices, written))
            return std::nullopt;
        return entry;
    };
    auto *taxa = static_cast<QListWidget *>(window.control(QStringLiteral("lstTaxon")));
    const auto show = [&window, entryOf, taxa](const QString &id) {
        Notices notices;
        const std::optional<Record> entry = entryOf(id, notices, {});
        if (!entry) {
            showNotices(notices);
            return;
        }
        window.setFieldText(QStringLiteral("classificationCombo"), entry->classificationCombo);
        window.setFieldText(QStringLiteral("classificationText"), entry->classificationText);
        window.setFieldText(QStringLiteral("classificationKeywordsText"), entry->classificationKeywordsText);
        window.setFieldText(QStringLiteral("txtTaxonSource"), entry->txtTaxonSource);
        taxa->addItems(entry->lstTaxon);
    };
    const auto leftOut = [&window, entryOf, taxa, fields, held](const QString &id, bool shown) {
        // An Update writes the taxa listed now, and no taxon path in a minimum category.
        TaxonPathsWritten written{!window.optionalOnly, QStringList(), std::nullopt};
        for (int i = 0; i < taxa->count(); ++i)
            written.taxa->append(taxa->item(i)->text());
        // Fields that do not show the fragment keep of it only what they hold: their classification alone.
        if (!shown) {
            const Record all = fields();
            Record entry;
            entry.classificationCombo = all.classificationCombo;
            entry.classificationText = all.classificationText;
            entry.classificationKeywordsText = all.classificationKeywordsText;
            entry.txtTaxonSource = all.txtTaxonSource;
            entry.lstTaxon = all.lstTaxon;
            written.fields = held(asWritten(entry, written));
        }
        Notices notices;
        return entryOf(id, notices, written) ? notices : Notices();
    };
    const auto stored = [fragmentPath](const QString &id) { return QFileInfo(fragmentPath(id)).isFile(); };
    return {std::move(write), show, leftOut, stored};
}

} // namespace ts::kit
