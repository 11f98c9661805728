#include "platform/widgets/HoldButton.h"

#include "platform/Dialogs.h"

#include <QAbstractButton>

namespace platform {

namespace {

// Lives as the button's child, so its connections end with the button.
class Hold : public QObject {
public:
    Hold(QAbstractButton *button, std::function<void()> press, std::function<void()> release)
        : QObject(button), m_button(button), m_press(std::move(press)), m_release(std::move(release))
    {
        connect(button, &QAbstractButton::pressed, this, [this] {
            m_held = true;
            m_press();
        });
        connect(button, &QAbstractButton::released, this, [this] {
            m_held = false;
            m_release();
        });
        whenModalOpens(this, [this] {
            if (!m_held)
                return;
            m_held = false;
            // Up without a click; the release handler runs as for a release.
            m_button->setDown(false);
            m_release();
        });
    }

private:
    QAbstractButton *m_button;
    std::function<void()> m_press;
    std::function<void()> m_release;
    bool m_held = false;
};

}   // namespace

void connectHold(QAbstractButton *button, std::function<void()> press, std::function<void()> release)
{
    new Hold(button, std::move(press), std::move(release));
}

}   // namespace platform
