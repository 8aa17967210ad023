/*
 * Describes the three SCORM 1.2 list editors as data for the editor kit. Contributors and taxa are
 * two-part lists, each naming its list, its two entry fields, its buttons and its prompts.
 * Classifications are a fragment list that also names its required fields with their messages, the
 * fields it reads and clears, and its taxon list.
 */
#include "lists12.h"

namespace ts::lists12 {

using kit::SplitAt;

namespace {
// One set of selection and removal prompts, shared by all three lists.
constexpr kit::RemoveTexts kRemoveTexts = {
    "Please make a selection",
    "Do you wish to remove this item from the list?",
    "This will clear the file list. Continue?",
    "Confirm",
};
} // namespace

// Contributor entries are split at the last comma, taxon entries below at the first.
const kit::TwoPartListSpec kContributors = {
    "lstFiles", "contentAuthorsText", "cboConRole", SplitAt::LastComma,
    "cmdAddSingle", "cmdRemSingle", "cmdRemAll", kRemoveTexts,
    "The contributor fields", "contributor", "Contributor Name", "Contributor Role",
};

const kit::TwoPartListSpec kTaxa = {
    "lstTaxon", "txtTaxonId", "txtTaxonEntry", SplitAt::FirstComma,
    "cmdAddTaxon", "cmdRemTaxon", "cmdRemAllTaxon", kRemoveTexts,
    "The Taxon Path fields", "taxon", "Id", "Entry",
};

// The field list names lstTaxon, and the taxon list is named again on its own, so the taxa belong
// to each classification.
const kit::FragmentListSpec kClassifications = {
    "lstClassification",
    "txtClassIdent",
    "cmdAddClass",
    "cmdUpdate",
    "cmdRemClass",
    "cmdRemAllClass",
    kRemoveTexts,
    8,
    "Missing Information",
    {
        {"classificationCombo", "What classification should this SCO or Asset have associated with it ?"},
        {"classificationText", "Please provide a brief description of this Classification"},
        {"classificationKeywordsText", "Please provide as least one keyword to describe this Classification"},
    },
    "You may have some Taxon data that you have not yet added to the classification.\rDo you wish to continue?",
    "You must identify this classification",
    "You are already using this id. Either delete it form the list or use a different id.",
    {"txtClassIdent", "classificationCombo", "classificationKeywordsText", "classificationText", "txtTaxonEntry",
     "txtTaxonId", "txtTaxonSource", "lstTaxon"},
    "lstTaxon",
    "The data for this classification has been moved or deleted.\rDelete this entry and re-enter it.",
    "lstClassification_click()",
    "createClassificationFile",
};

} // namespace ts::lists12
