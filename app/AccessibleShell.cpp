#include "app/AccessibleShell.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

// The program at the top of the tree. Qt's own leaves out every popup, so an
// open menu hung under nothing a reader could walk to; here it is a window
// of the program while it is open.
class ProgramAccessible : public QAccessibleObject {
public:
    ProgramAccessible() : QAccessibleObject(qApp) {}

    QWindow *window() const override { return nullptr; }
    QAccessibleInterface *parent() const override { return nullptr; }
    int childCount() const override { return int(windows().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QObjectList all = windows();
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all.at(index))
                                                : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(windows().indexOf(child->object())) : -1;
    }
    QAccessibleInterface *focusChild() const override
    {
        QWindow *focus = QGuiApplication::focusWindow();
        return focus ? focus->accessibleRoot() : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QGuiApplication::applicationName();
        if (t == QAccessible::Description)
            return QGuiApplication::applicationFilePath();
        return {};
    }
    QAccessible::Role role() const override { return QAccessible::Application; }
    QAccessible::State state() const override { return {}; }

private:
    // The top-level windows, and a popup only while it is open.
    static QObjectList windows()
    {
        QObjectList all;
        for (QWindow *w : QGuiApplication::topLevelWindows()) {
            if (w->type() == Qt::Desktop || (w->type() == Qt::Popup && !w->isVisible()))
                continue;
            if (QAccessibleInterface *root = w->accessibleRoot())
                if (root->object())
                    all << root->object();
        }
        return all;
    }
};

QAccessibleInterface *accessibleShell(const QString &className, QObject *object)
{
    if (object && object == qApp)
        return new ProgramAccessible;
    // The window draws its own title bar; to a reader it is still the
    // program's frame, not a plain area inside something else.
    if (className == QLatin1String("TMain") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleShell()
{
    QAccessible::installFactory(accessibleShell);
}
