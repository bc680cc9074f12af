// SPDX-License-Identifier: GPL-3.0-or-later
// FrameAccessible: the interface of a frame's inner panel, and the factory that hands it out.
#include "platform/FrameAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>

namespace {

// A plain panel that only lays out its frame's controls: no name, so the frame is the group.
class FramePanelAccessible : public QAccessibleWidget {
public:
    explicit FramePanelAccessible(QWidget* Panel) : QAccessibleWidget(Panel, QAccessible::Pane) {}
    QString text(QAccessible::Text T) const override {
        return T == QAccessible::Name ? widget()->accessibleName() : QAccessibleWidget::text(T);
    }
};

QAccessibleInterface* FramePanelFactory(const QString& ClassName, QObject* Object) {
    if (ClassName != QLatin1String("QWidget")) return nullptr;
    auto* Panel = qobject_cast<QWidget*>(Object);
    if (!Panel || !qobject_cast<QGroupBox*>(Panel->parentWidget())) return nullptr;
    return new FramePanelAccessible(Panel);
}

} // namespace

void InstallFrameAccessibility() {
    static const bool Installed = [] {
        QAccessible::installFactory(FramePanelFactory);
        return true;
    }();
    (void)Installed;
}
