// A bare Win32 window of the program's size, titled like its main window: the floor that any
// program pays under Wine to show a window, timed beside the program by windows/test_wine.sh.
#include <windows.h>

static LRESULT CALLBACK zdarzenie(HWND okno, UINT komunikat, WPARAM w, LPARAM l) {
    if (komunikat == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(okno, komunikat, w, l);
}

int WINAPI WinMain(HINSTANCE program, HINSTANCE poprzedni, LPSTR linia, int pokaz) {
    (void)poprzedni;
    (void)linia;
    WNDCLASSW klasa = {0};
    klasa.lpfnWndProc = zdarzenie;
    klasa.hInstance = program;
    klasa.lpszClassName = L"gole_okno";
    RegisterClassW(&klasa);
    HWND okno = CreateWindowW(L"gole_okno", L"Krzywa interakcji (gołe okno)", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                              CW_USEDEFAULT, 892, 523, NULL, NULL, program, NULL);
    ShowWindow(okno, pokaz);
    MSG m;
    while (GetMessageW(&m, NULL, 0, 0)) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    return 0;
}
