#pragma once
// How both editors keep their classifications: each one the list names is a fragment file, written from the
// classification fields and read back into a record of the binding's own, whose classification fields are
// then shown. A fragment read back shows what it holds and says nothing of what the fields cannot hold of it,
// since it stays as it stands; an Update from the fields names that, when it leaves it out.

#include "editorwindow.h"
#include "listeditor.h"

#include "shared/notice.h"

#include <QListWidget>
#include <QString>
#include <functional>
#include <optional>

namespace ts::kit {

// `write` writes the classification fields as the fragment of an id; `entryOf` reads the fragment of an id
// into a record of its own, with what its fields do not hold of it, and gives none when the fragment is no XML.
template <class Record>
FragmentStore classificationStore(EditorWindow &window, std::function<bool(const QString &id)> write,
                                  std::function<std::optional<Record>(const QString &id, Notices &notices)> entryOf)
{
    const auto show = [&window, entryOf](const QString &id) {
        Notices notices;
        const std::optional<Record> entry = entryOf(id, notices);
        if (!entry) {
            showNotices(notices);
            return;
        }
        window.setFieldText(QStringLiteral("classificationCombo"), entry->classificationCombo);
        window.setFieldText(QStringLiteral("classificationText"), entry->classificationText);
        window.setFieldText(QStringLiteral("classificationKeywordsText"), entry->classificationKeywordsText);
        window.setFieldText(QStringLiteral("txtTaxonSource"), entry->txtTaxonSource);
        static_cast<QListWidget *>(window.control(QStringLiteral("lstTaxon")))->addItems(entry->lstTaxon);
    };
    const auto leftOut = [entryOf](const QString &id) {
        Notices notices;
        return entryOf(id, notices) ? notices : Notices();
    };
    return {std::move(write), show, leftOut};
}

} // namespace ts::kit
