/*
 * Declares the list specs for the SCORM 2004 editor's contributor, meta-metadata contributor,
 * taxon and classification lists as constant tables of control names and message texts. The three
 * two-part lists each join two fields into one row, and the classification list keeps a fragment
 * per id. Both sets of removal texts are shared between lists.
 */
#include "lists2004.h"

namespace ts::lists2004 {

using kit::SplitAt;

namespace {
// The contributor lists ask about "the list", the taxa and classifications about "the file list".
constexpr kit::RemoveTexts kContributorTexts = {
    "Please make a selection",
    "Do you wish to remove this item from the list?",
    "This will clear the list. Continue?",
    "Confirm",
};
// These differ from the contributor texts only in the clear question, which speaks of the file
// list. Taxa and classifications share them.
constexpr kit::RemoveTexts kClassificationTexts = {
    "Please make a selection",
    "Do you wish to remove this item from the list?",
    "This will clear the file list. Continue?",
    "Confirm",
};
} // namespace

// Rows split at the last comma, so a name holding commas keeps them and only the text after the
// final comma is the role.
const kit::TwoPartListSpec kContributors = {
    "lstFiles", "contentAuthorsText", "cboConRole", SplitAt::LastComma,
    "cmdAddSingle", "cmdRemSingle", "cmdRemAll", kContributorTexts,
    "The contributor fields", "contributor", "Contributor Name", "Contributor Role",
};

// Same shape as the contributor list, but on the meta-metadata tab's own controls.
const kit::TwoPartListSpec kMetaContributors = {
    "lstMetaContrib", "metadataAuthorsText", "cboCreatorRole", SplitAt::LastComma,
    "cmdAdd1", "cmdRem1", "cmdRemAll1", kContributorTexts,
    "The meta-metadata contributor fields", "contributor", "Contributor Name", "Contributor Role",
};

// Rows split at the first comma: the id comes first, and an entry may hold commas.
const kit::TwoPartListSpec kTaxa = {
    "lstTaxon", "txtTaxonId", "txtTaxonEntry", SplitAt::FirstComma,
    "cmdAddTaxon", "cmdRemTaxon", "cmdRemAllTaxon", kClassificationTexts,
    "The Taxon Path fields", "taxon", "Id", "Entry",
};

// Each listed id needs the three fields with prompts filled in and must be unique.
const kit::FragmentListSpec kClassifications = {
    "lstClassification",
    "txtClassIdent",
    "cmdAddClass",
    "cmdUpdate",
    "cmdRemClass",
    "cmdRemAllClass",
    kClassificationTexts,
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
    "createClassificationFile()",
};

} // namespace ts::lists2004
