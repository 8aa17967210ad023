/*
 * Builds the SCORM 1.2 editor window from the fields12 tables and wires up what the kit does not.
 * The constructor connects the field rules, the learning-type boxes and the Browse button. It then
 * creates the contributor, taxon and classification list editors, with the taxon list handed to
 * the classification one, and runs Form_Load last. The four profile methods all go through
 * applyProfile, and the free functions let the frame reach the window and its file loader.
 */
#include "frmoptions.h"

#include "fields12.h"
#include "lists12.h"
#include "record12binding.h"

#include "editorkit/classificationstore.h"
#include "frame/windows.h"
#include "model12/buildxml.h"
#include "model12/import12.h"
#include "model12/reader12.h"
#include "shared/apperror.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

namespace ts {

using namespace fields12;

namespace {
// The owner name that every error report in this file gives.
const QString kOwner = QStringLiteral("Form frmOptions");
} // namespace

FrmOptions::FrmOptions(QWidget *parent) : EditorWindow(fields12::tables(), parent)
{
    connectRules();
    // Only check boxes in the frame fraLearningTypes are connected, and their handler does
    // nothing, so any number of them may be ticked.
    for (const kit::Field *spec : tables().fields)
        if (spec->kind == kit::Kind::Check && qstrcmp(spec->frame, "fraLearningTypes") == 0)
            connect(static_cast<QCheckBox *>(control(QString::fromUtf8(spec->name))), &QCheckBox::clicked, this,
                    &FrmOptions::checkNumberofSelections);
    // The list editors belong to the window, which connects their buttons and clicks.
    new kit::TwoPartList(*this, lists12::kContributors);
    auto *taxa = new kit::TwoPartList(*this, lists12::kTaxa);
    // The classification store writes with writeClassification, reads the window's record lazily
    // through the lambda, and shares the taxon list editor created above.
    m_classifications = new kit::FragmentList(
        *this, lists12::kClassifications,
        kit::classificationStore<Record12>(
            *this, [this](const QString &id) { return writeClassification(id); },
            &fragmentPath12, &parseClassification, [this] { return readRecord(*this); }, &heldTexts12),
        *taxa);
    connect(static_cast<QPushButton *>(control(QStringLiteral("cmdBrowse"))), &QPushButton::clicked, this,
            &FrmOptions::cmdBrowse_Click);
    resize(860, 600);
    // Form_Load runs only after every control is connected and every list editor exists.
    Form_Load();
}

void FrmOptions::Form_Load()
{
    try {
        SSTab1()->setCurrentIndex(0);
        disableAllInterface();
        // Each pass adds the same two-digit item to every list in kSixtyLists (0 gives "00", 7
        // gives "07", 59 gives "59"), so each list ends with 60 items in order.
        for (int i = 0; i < 60; ++i) {
            const QString item = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            for (const char *name : kSixtyLists)
                static_cast<QComboBox *>(control(QString::fromUtf8(name)))->addItem(item);
        }
        // Adding to an empty list shows its first item; the lists start unpicked.
        for (const char *name : kSixtyLists)
            static_cast<QComboBox *>(control(QString::fromUtf8(name)))->setCurrentIndex(-1);
    } catch (const std::exception &e) {
        // A failure is reported rather than thrown, so the constructor still finishes.
        reportError(e, QStringLiteral("Form_Load"), kOwner);
    }
}

void FrmOptions::disableAllInterface() { applyProfile(DisableAll); }

void FrmOptions::enableAllInterface() { applyProfile(EnableAll); }

void FrmOptions::contentAssetMinimumMetadataInterface() { applyProfile(AssetMinimum); }

void FrmOptions::contentAggregationMinimumMetadataInterface() { applyProfile(AggregationMinimum); }

void FrmOptions::clearAll()
{
    try {
        resetRecordLabels();
        // Every field of the record, the classification id and list included: a new record must not carry
        // the classifications of the one before into its export.
        clearRecordFields();
    } catch (const std::exception &e) {
        reportError(e, QStringLiteral("clearAll"), kOwner);
    }
}

FrmOptions &frmOptions() { return WindowInstance<FrmOptions>::get(); }
bool frmOptionsLoaded() { return WindowInstance<FrmOptions>::loaded(); }

void registerEditor12()
{
    // The frame reaches this editor through the accessor and asks frmOptionsLoaded whether it
    // exists yet; SCORM 1.2 files are read by loadMetadataFile12.
    setEditorAccessor(Binding::Scorm12, []() -> MetadataEditor & { return frmOptions(); }, frmOptionsLoaded);
    setMetadataLoader(Binding::Scorm12, loadMetadataFile12);
}

} // namespace ts
