#pragma once
// Windows as the programs use them: each is one global instance, loaded on first use (its
// Form_Load runs then, before it is shown), unloaded explicitly, and listed in load order so
// that shutting down can unload them one by one.
//
//   class frmAbout : public QDialog, public platform::Form<frmAbout> { ... void Form_Load(); };
//   frmAbout::instance().show();   frmAbout::unload();   frmAbout::isLoaded();

#include <QList>
#include <QPointer>
#include <QWidget>

namespace platform {

// The loaded windows in load order.
class LoadedForms {
public:
    static QList<QWidget *> list();
    static int count();
    // Unloads the window through the unload function it was registered with.
    static void unload(QWidget *window);

    static void add(QWidget *window, void (*unloader)());
    static void remove(QWidget *window);
};

template <class T>
class Form {
public:
    static T &instance()
    {
        if (!s_instance) {
            T *window = new T();
            s_instance = window;
            LoadedForms::add(window, &Form::unload);
            if constexpr (requires(T & t) { t.Form_Load(); })
                window->Form_Load();
        }
        return *s_instance;
    }

    static bool isLoaded() { return s_instance != nullptr; }

    // Hides and destroys the window; its Form_Unload runs first. Safe from the window's own
    // handlers: the object itself is deleted once control is back in the event loop.
    static void unload()
    {
        T *window = s_instance;
        if (!window)
            return;
        s_instance = nullptr;
        LoadedForms::remove(window);
        if constexpr (requires(T & t) { t.Form_Unload(); })
            window->Form_Unload();
        window->hide();
        window->deleteLater();
    }

protected:
    Form() = default;
    ~Form()
    {
        // Destroyed without unload (e.g. by a parent): forget it.
        if (s_instance == static_cast<T *>(this)) {
            s_instance = nullptr;
            LoadedForms::remove(static_cast<T *>(this));
        }
    }

private:
    static inline T *s_instance = nullptr;
};

}   // namespace platform
