#include "platform/widgets/Forms.h"

#include <vector>

namespace platform {

namespace {
struct Entry {
    QWidget *window;
    void (*unloader)();
};
std::vector<Entry> &entries()
{
    static std::vector<Entry> e;
    return e;
}
}   // namespace

QList<QWidget *> LoadedForms::list()
{
    QList<QWidget *> l;
    for (const Entry &e : entries())
        l << e.window;
    return l;
}

int LoadedForms::count()
{
    return static_cast<int>(entries().size());
}

void LoadedForms::unload(QWidget *window)
{
    for (const Entry &e : entries()) {
        if (e.window == window) {
            e.unloader();
            return;
        }
    }
}

void LoadedForms::add(QWidget *window, void (*unloader)())
{
    entries().push_back({window, unloader});
}

void LoadedForms::remove(QWidget *window)
{
    auto &e = entries();
    for (auto it = e.begin(); it != e.end(); ++it) {
        if (it->window == window) {
            e.erase(it);
            return;
        }
    }
}

}   // namespace platform
