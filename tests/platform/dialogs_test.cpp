/*
 * Tests the dialog layer by putting a local ScriptedDialogs in place with setDialogs, then calling
 * msgBox, inputBox or saveFile and checking the answers and the calls it records. Answers queued
 * with answer or answerText are used in order. A question with no queued answer runs the
 * unanswered hook and gets a refusing answer. toQtFilter is checked on its own.
 */
#include "support/testmain.h"

#include "platform/dialogs.h"
#include "platform/scripteddialogs.h"

using namespace ts;

TEST(ScriptedDialogs, RecordsMessagesWithProgramTitleWhenNoneGiven)
{
    ScriptedDialogs d;
    setDialogs(&d);
    // With nothing queued, an OK-only box returns Ok and records the program's name as its title.
    EXPECT_EQ(msgBox(QStringLiteral("Hello")), Answer::Ok);
    d.answer(Answer::Yes);
    EXPECT_EQ(msgBox(QStringLiteral("Sure?"), Buttons::YesNo, Icon::Question, QStringLiteral("Confirm")), Answer::Yes);
    // d is local, so it is taken out before the test ends to leave no pointer to a destroyed
    // object.
    setDialogs(nullptr);
    ASSERT_EQ(d.calls().size(), 2);
    EXPECT_EQ(d.calls()[0].title, QStringLiteral("Tagsmith"));
    EXPECT_EQ(d.calls()[1].title, QStringLiteral("Confirm"));
    EXPECT_EQ(d.calls()[1].icon, Icon::Question);
    EXPECT_EQ(d.messages(), QStringList({QStringLiteral("Hello"), QStringLiteral("Sure?")}));
}

TEST(ScriptedDialogs, UnansweredQuestionIsReportedAndCancelled)
{
    ScriptedDialogs d;
    int unanswered = 0;
    d.setOnUnanswered([&](const DialogCall &) { ++unanswered; });
    setDialogs(&d);
    // An unanswered Yes/No returns No and an unanswered input returns an empty string; each runs
    // the hook once, so the count is 2.
    EXPECT_EQ(msgBox(QStringLiteral("Q"), Buttons::YesNo), Answer::No);
    EXPECT_EQ(inputBox(QStringLiteral("Name")), QString());
    setDialogs(nullptr);
    EXPECT_EQ(unanswered, 2);
}

TEST(ScriptedDialogs, InputAndFileAnswersInOrder)
{
    ScriptedDialogs d;
    setDialogs(&d);
    d.answerText(QStringLiteral("mine"));
    // The queued nullopt answers the save dialog, which then returns no path; that call is
    // calls()[1] because the input box was call 0.
    d.answerText(std::nullopt);
    EXPECT_EQ(inputBox(QStringLiteral("Template Name")), QStringLiteral("mine"));
    FileDialogOptions o;
    o.title = QStringLiteral("Save As");
    EXPECT_FALSE(dialogs().saveFile(o).has_value());
    setDialogs(nullptr);
    EXPECT_EQ(d.calls()[1].kind, DialogCall::Kind::SaveFile);
    EXPECT_EQ(d.calls()[1].title, QStringLiteral("Save As"));
}

TEST(Dialogs, FilterOfTheProgramsBecomesQtFilter)
{
    // Each "label|pattern" pair becomes the label with "(pattern)" added when the label lacks it,
    // as "All" becomes "All (*.*)"; pairs are joined by ";;".
    EXPECT_EQ(toQtFilter(QStringLiteral("XML Files (*.xml)|*.xml")), QStringLiteral("XML Files (*.xml)"));
    EXPECT_EQ(toQtFilter(QStringLiteral("Template Files (*.tsm)|*.tsm|All|*.*")),
              QStringLiteral("Template Files (*.tsm);;All (*.*)"));
    EXPECT_EQ(toQtFilter(QStringLiteral("Images (*.png)")), QStringLiteral("Images (*.png)"));
}

// A question owed is asked before the next one, whatever that asks; questions owed come in order, one at a time:
// a hook is not run again inside its own question. One removed owes nothing more.
TEST(OwedQuestions, AreAskedBeforeTheNextQuestion)
{
    ScriptedDialogs d;
    setDialogs(&d);
    QStringList owed;
    const int id = addOwedQuestions([&owed] {
        while (!owed.isEmpty())
            msgBox(owed.takeFirst());
    });
    for (const bool input : {false, true}) {
        d.clear();
        owed = {QStringLiteral("Owed 1"), QStringLiteral("Owed 2")};
        // The void casts let one conditional make either call, though their results differ in
        // type.
        input ? void(inputBox(QStringLiteral("Asked"))) : void(msgBox(QStringLiteral("Asked")));
        QStringList asked;
        for (const DialogCall &call : d.calls())
            asked << call.text;
        EXPECT_EQ(asked.join(u'|').toStdString(), "Owed 1|Owed 2|Asked");
    }
    // Once removed, the hook no longer asks "Owed", so only "Asked" is recorded.
    removeOwedQuestions(id);
    d.clear();
    owed = {QStringLiteral("Owed")};
    msgBox(QStringLiteral("Asked"));
    EXPECT_EQ(d.calls().size(), 1);
    setDialogs(nullptr);
}
