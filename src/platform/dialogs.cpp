/*
 * Holds the program-wide state behind the dialog interface: the replacement dialogs, the program's
 * own dialogs, the box title and the hooks of owed questions. Each call of dialogs() first runs
 * the owed hooks, then hands out the replacement if one is set, otherwise the program's own
 * dialogs, and ends the program when neither is installed. Hooks get increasing ids and are run in
 * the order they were added.
 */
#include "dialogs.h"

#include <QList>
#include <QStringList>
#include <QtGlobal>

#include <utility>

namespace ts {

namespace {
Dialogs *g_replacement = nullptr;
Dialogs *g_own = nullptr;
QString g_title = QStringLiteral("Tagsmith");
// Ids start at 1 and only grow, so an id that has been removed is never handed out again.
int g_lastOwedId = 0;
// Set while the hooks run: a hook that asks through dialogs() calls askOwedQuestions again, which
// then returns at once instead of running the hooks anew.
bool g_askingOwed = false;

// Never destroyed: a window that registered a hook may be deleted after the program's statics are.
QList<std::pair<int, std::function<void()>>> &owedHooks()
{
    static auto *hooks = new QList<std::pair<int, std::function<void()>>>;
    return *hooks;
}
} // namespace

int addOwedQuestions(std::function<void()> ask)
{
    owedHooks().append({++g_lastOwedId, std::move(ask)});
    return g_lastOwedId;
}

void removeOwedQuestions(int id)
{
    owedHooks().removeIf([id](const auto &hook) { return hook.first == id; });
}

void askOwedQuestions()
{
    if (g_askingOwed || owedHooks().isEmpty())
        return;
    // The guard clears the flag when the function leaves, by any path.
    struct Asking {
        Asking() { g_askingOwed = true; }
        ~Asking() { g_askingOwed = false; }
    } asking;
    // Looked up by id at each step: a hook may remove itself, or another, while it asks.
    QList<int> ids;
    for (const auto &hook : std::as_const(owedHooks()))
        ids << hook.first;
    for (int id : std::as_const(ids))
        for (const auto &hook : std::as_const(owedHooks()))
            if (hook.first == id) {
                // The function is copied before it is called, because a hook that removes itself
                // would otherwise destroy the stored function while it runs.
                const std::function<void()> ask = hook.second;
                ask();
                break;
            }
}

Dialogs &dialogs()
{
    askOwedQuestions();
    if (g_replacement)
        return *g_replacement;
    if (!g_own)
        qFatal("A question was asked before the program installed its dialogs");
    return *g_own;
}

void setDialogs(Dialogs *replacement) { g_replacement = replacement; }

void setProgramDialogs(Dialogs *own) { g_own = own; }

QString appTitle() { return g_title; }
void setAppTitle(const QString &title) { g_title = title; }

Answer msgBox(const QString &text, Buttons buttons, Icon icon, const QString &title)
{
    return dialogs().message(text, buttons, icon, title.isEmpty() ? appTitle() : title);
}

QString inputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    return dialogs().input(prompt, title.isEmpty() ? appTitle() : title, defaultText).value_or(QString());
}

// A trailing description without patterns is dropped. For example, "Text
// (*.txt)|*.txt|All|*.*;*.x" gives "Text (*.txt);;All (*.* *.x)": the second description had no
// parenthesis, so its patterns were added to it.
QString toQtFilter(const QString &filter)
{
    if (!filter.contains(QLatin1Char('|')))
        return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        if (!description.contains(QLatin1Char('(')))
            description += QStringLiteral(" (") + patterns + QLatin1Char(')');
        out << description;
    }
    return out.join(QStringLiteral(";;"));
}

} // namespace ts
