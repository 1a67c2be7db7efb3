/*
 * Stands in for the notification area in tests: the constructor installs it through SetBackend and
 * the destructor removes it. Calls are recorded in public fields that a test reads back. It models
 * one icon: addIcon fails while an icon is present, balloons show only while it is present, and
 * removeIcon reports whether one was there. click passes a message to onMouse, when set.
 */
#pragma once

#include "platform/NotificationArea.h"

#include <QStringList>

// A notification area that records what the program asked of it; installed for the life of the object.
class FakeNotificationArea : public NotificationArea {
public:
    explicit FakeNotificationArea(bool available) : available_(available) { SetBackend(this); }
    ~FakeNotificationArea() override { SetBackend(nullptr); }

    bool available() const override { return available_; }
    bool addIcon(const QString& iconPath, const QString& tip) override {
        ++adds;
        if (present) return false;
        present = true;
        this->iconPath = iconPath;
        this->tip = tip;
        return true;
    }
    bool showBalloon(const QString& title, const QString& text, int kind) override {
        if (!present) return false;
        balloons << text;
        balloonTitle = title;
        balloonKind = kind;
        return true;
    }
    bool removeIcon() override {
        ++removals;
        const bool was = present;
        present = false;
        return was;
    }
    void click(int message) {
        if (onMouse) onMouse(message);
    }

    bool present = false;
    int adds = 0;
    int removals = 0;
    QString iconPath, tip, balloonTitle;
    QStringList balloons;
    // Stays -1 until a balloon is shown.
    int balloonKind = -1;

private:
    bool available_;
};
