#pragma once
// The library's application object: made when the library loads, destroyed when it unloads.
// The windows the library shows belong to the calling program's application.

class CHelmkitApp {
public:
    CHelmkitApp();
    ~CHelmkitApp();
    CHelmkitApp(const CHelmkitApp &) = delete;
    CHelmkitApp &operator=(const CHelmkitApp &) = delete;

    // True when the calling program runs a widget application, so the library can show windows.
    static bool canShowWindows();
};

extern CHelmkitApp theApp;
