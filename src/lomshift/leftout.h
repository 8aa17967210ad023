#pragma once
// What a conversion leaves out: the stylesheets mark in their output each element of the source they carry
// over (a "lomshift-from" processing instruction naming it by its id) and list the ids of every element of
// the source in document order after the output ("lomshift-ids"). The marks come out of the converted
// document here, and every element of the source that holds text and that no mark covers is named.

#include <QSet>
#include <QStringList>

namespace ts {
class XmlDocument;
} // namespace ts

namespace ts::lomshift {

// What a converted document does not carry of its source, or carries in another form.
struct LeftOut {
    QStringList elements;        // the source's elements that hold text and are not carried over
    QStringList replacedValues;  // 'educational/context "Summer Camp" by "other"'
    QStringList replacedSources; // 'lifeCycle/contribute/role "LOM-ESv1.0"' (replaced by "LOMv1.0")
    // The strings of vocabulary values beyond the one a value is read from, named as the editors name them:
    // "strings in other languages left out: <lifecycle> role (fr)"; empty when there are none.
    QString strings;
};

// Takes the marks and the list of ids out of the converted document and answers the paths of the source's
// elements that hold text and are not carried over, each once, in document order ("technical/pkg:extra",
// from the child of the source's root down, names as the source writes them). An element none of whose
// text is carried over is named whole; one of which only some is carried over is named where that some
// ends: its own text beside elements that are carried over is named as that text ("general/title/#text"),
// not as the element, which the output holds. A name written alike for elements of different namespaces
// side by side, which the user could not tell apart, is followed by the namespace ("general (no
// namespace)"). Nothing is named when the output lists no ids that fit the source (a stylesheet without
// marks). The root's own text is named as that text whatever else it holds ("lom/#text"), and so is the own
// text of an element the stylesheets mark as held ("lomshift-held": the output holds the element, though not
// by that what it holds, such as a manifest's <resources>), whose elements are named one by one.
//
// Of a vocabulary of the record whose value is empty (its namespaces are listed by "lomshift-vocabularies"),
// its parts (its <vocabulary>, source, value and their strings) hold nothing to carry over; what else it holds
// is named, and so is what a source names a vocabulary other than LOM's own by (its first string with text, or
// the source read whole): that source is left out with the vocabulary, not replaced by "LOMv1.0", and named
// where it stands ("classification/purpose/source").
//
// The stylesheets also mark a vocabulary value that the output holds another value in place of, or whose
// source it replaces by "LOMv1.0" ("lomshift-replaced": the id, "value", the value written, "|" and the
// source's value; or the id, "source" and the source's vocabulary source; "?>" written "?", tab, ">"): each
// is named once by the path of its vocabulary element, with the source's value and the one written. And they
// mark a vocabulary value given in several strings ("lomshift-strings": the ids of the vocabulary element and
// of the strings, the one the value is read from first): the others are named as the editors name the strings
// of a field they leave out, under the vocabulary's category and name ("<lifecycle> role (fr)").
//
// The elements of `namedElsewhere` (the file's other records, named by a line of their own) and what they hold
// are not named.
LeftOut takeLeftOut(XmlDocument &converted, const XmlDocument &source,
                    const QSet<const void *> &namedElsewhere = {});

} // namespace ts::lomshift
