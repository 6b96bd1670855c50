#include "forms.h"

#include "failure.h"

#include <cmath>

namespace voxt::ui {

namespace {

constexpr char kFormClass[] = "VoxtForm";
constexpr char kPictureBoxClass[] = "VoxtPictureBox";
constexpr char kOwnerClass[] = "VoxtOwner";
constexpr UINT kDestroy = WM_APP + 1;    // to a window whose form was unloaded
constexpr UINT kCheckEnd = WM_APP + 2;   // to the owner window
constexpr int kFirstControlId = 100;     // clear of IDOK and IDCANCEL

const char* gTitle = "";
bool gStopping = false;  // the last resort has been reached
// Hidden; owns every form, so that a window manager takes them for the windows of one
// program, each the other's relative (a form with a task-bar button has WS_EX_APPWINDOW).
HWND gOwner = nullptr;

// The form that a handler made the active window last, and when. On a desktop with a window
// manager (Wine on X), the manager, not the program, gives the keyboard focus to a window: when
// the focused window hides, it offers the focus to a window of its own choice, which Wine passes
// on as a click on that window's menu bar (WM_MOUSEACTIVATE at HTMENU; none of these forms has a
// menu bar, so no click of the user's comes that way). For a moment after a handler's choice,
// such an offer to another form is declined, and Wine then gives the focus to the active window,
// the one the program chose. An offer of the chosen form itself ends that moment.
struct Choice {
    HWND form;
    DWORD at;  // GetTickCount()
};
Choice gChoice{};
constexpr DWORD kChoiceHoldsMs = 1000;

std::vector<Form*>& allForms() {
    static std::vector<Form*> forms;
    return forms;
}

int dpi(int index) {
    HDC screen = GetDC(nullptr);
    const int value = GetDeviceCaps(screen, index);
    ReleaseDC(nullptr, screen);
    return value;
}

// Made at the first call and shared by the controls that makeChild creates, so no caller may
// delete it.
HFONT defaultFont() {
    static HFONT font = ui::font("MS Sans Serif", 8, false);
    return font;
}

HBRUSH solidBrush(COLORREF colour) {
    // Only pure red, black and the window colour are ever asked for; keep one of each.
    static std::vector<std::pair<COLORREF, HBRUSH>> brushes;
    for (auto& [c, brush] : brushes)
        if (c == colour) return brush;
    // The brush stays in the list until the program ends. Windows also receive it as the answer to
    // colour messages, so nobody may delete it.
    brushes.emplace_back(colour, CreateSolidBrush(colour));
    return brushes.back().second;
}

// The colours of every text that a form shows: pure red on black.
HBRUSH redOnBlack(HDC dc) {
    SetTextColor(dc, kRed);
    SetBkColor(dc, kBlack);
    return solidBrush(kBlack);
}

HBITMAP bitmap(int id) {
    static std::vector<std::pair<int, HBITMAP>> loaded;
    for (auto& [i, b] : loaded)
        if (i == id) return b;
    HBITMAP b = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
    // Thrown before the list is touched, so a failed load is not remembered and the next call
    // tries again.
    if (!b) throwLastError("Cannot load the picture", std::to_string(id));
    loaded.emplace_back(id, b);
    return b;
}

SIZE bitmapSize(int id) {
    BITMAP info;
    GetObjectA(bitmap(id), sizeof info, &info);
    return {info.bmWidth, info.bmHeight};
}

void drawBitmap(HDC dc, int id, int x, int y) {
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, bitmap(id));
    const SIZE size = bitmapSize(id);
    BitBlt(dc, x, y, size.cx, size.cy, memory, 0, 0, SRCCOPY);
    // A bitmap can be selected into only one DC at a time, so the cached one is released here for
    // the next call.
    SelectObject(memory, old);
    DeleteDC(memory);
}

void registerClass(const char* name, WNDPROC procedure) {
    WNDCLASSA c{};
    c.lpfnWndProc = procedure;
    c.hInstance = GetModuleHandleA(nullptr);
    c.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    c.lpszClassName = name;
    if (!RegisterClassA(&c)) throwLastError("Cannot register the window class", name);
}

// A read-only text box leaves Tab to the form, as a user expects in a form.
LRESULT CALLBACK readOnlyTextProcedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    // TextBox::create stored the edit control's own procedure here before it installed this one.
    auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    LRESULT result = CallWindowProcA(original, hwnd, message, w, l);
    // A multi-line edit control claims these keys. Without the two flags the dialog manager
    // handles Tab, Enter and Esc itself.
    if (message == WM_GETDLGCODE) result &= ~(DLGC_WANTTAB | DLGC_WANTALLKEYS);
    return result;
}

// Messages that only draw a form or its controls.
bool drawing(UINT message) {
    switch (message) {
    case WM_PAINT:
    case WM_ERASEBKGND:
    case WM_DRAWITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
        return true;
    }
    return false;
}

// The top-level window that holds `window`: the first one up its parent chain that is not a
// child window.
HWND topLevelOf(HWND window) {
    while (window && (GetWindowLongA(window, GWL_STYLE) & WS_CHILD)) window = GetParent(window);
    return window;
}

LRESULT CALLBACK ownerProcedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    if (message == kCheckEnd) {
        // The check is posted, so a handler can hide one form and then show the next: when the
        // check is read here, the second form is visible and the loop goes on.
        bool anyVisible = false;
        for (Form* f : allForms()) anyVisible = anyVisible || f->visible();
        if (!anyVisible && !gStopping) PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, message, w, l);
}

}  // namespace

// A negative height asks for the character height rather than the cell height. Points are 1/72
// inch: 8 points at 96 dpi give MulDiv(8, 96, 72) = 11, passed as -11. Each call creates a new
// font.
HFONT font(const char* face, int points, bool fixedPitch) {
    return CreateFontA(-MulDiv(points, dpi(LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                       FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, fixedPitch ? FIXED_PITCH | FF_MODERN : DEFAULT_PITCH | FF_SWISS,
                       face);
}

// An inch has 1440 twips, so a pixel is 15 twips at 96 dpi and 12 at 120 dpi.
double twipsPerPixelX() { return 1440.0 / dpi(LOGPIXELSX); }
double twipsPerPixelY() { return 1440.0 / dpi(LOGPIXELSY); }
int pixelsX(double twips) { return static_cast<int>(std::lround(twips / twipsPerPixelX())); }
int pixelsY(double twips) { return static_cast<int>(std::lround(twips / twipsPerPixelY())); }

// --- Control ---------------------------------------------------------------------------

Control::Control(Form& form, Rect rect, Control* container)
    : form_(form), rect_(rect), container_(container) {
    // Form is the base class, so controls_ exists before the controls that are members of the form
    // are constructed. Their order of declaration becomes the tab order.
    form.controls_.push_back(this);
}

bool Control::enabled() const { return IsWindowEnabled(hwnd_); }

void Control::setEnabled(bool enabled) { EnableWindow(hwnd_, enabled); }

void Control::setFocus() { SetFocus(hwnd_); }

std::string Control::text() const {
    std::string text(GetWindowTextLengthA(hwnd_), '\0');
    // The reported length can exceed what is copied, so the string is cut to the returned count.
    // The extra byte is the terminator, written over the string's own.
    if (!text.empty()) text.resize(GetWindowTextA(hwnd_, &text[0], text.size() + 1));
    return text;
}

void Control::setText(const std::string& text) { SetWindowTextA(hwnd_, text.c_str()); }

void Control::move(int left, int top) {
    rect_.left = left;
    rect_.top = top;
    SetWindowPos(hwnd_, nullptr, pixelsX(left), pixelsY(top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND Control::makeChild(HWND parent, int id, const char* windowClass, const char* text,
                        DWORD style, DWORD exStyle) {
    // For a child window the menu argument is its id. The object goes along as creation data,
    // which PictureBox::procedure picks up in WM_NCCREATE.
    hwnd_ = CreateWindowExA(exStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style,
                            pixelsX(rect_.left), pixelsY(rect_.top), pixelsX(rect_.width),
                            pixelsY(rect_.height), parent, reinterpret_cast<HMENU>(id),
                            GetModuleHandleA(nullptr), this);
    if (!hwnd_) throwLastError("Cannot create a control of", form_.design_.caption);
    SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(defaultFont()), FALSE);
    return hwnd_;
}

// --- Label, TextBox, buttons -------------------------------------------------------------

Label::Label(Form& form, Rect rect, std::string text, Align align)
    : Control(form, rect, nullptr), design_(std::move(text)), align_(align) {}

// Passes the designed text, so a reloaded form shows it again whatever setText wrote before.
// SS_NOPREFIX shows an ampersand as it is instead of underlining the next letter.
void Label::create(HWND parent, int id) {
    makeChild(parent, id, "STATIC", design_.c_str(),
              SS_NOPREFIX | (align_ == Align::Centre ? SS_CENTER : SS_LEFT));
}

HBRUSH Label::colours(HDC dc) { return redOnBlack(dc); }

TextBox::TextBox(Form& form, Rect rect, Kind kind, std::string text, HFONT font)
    : Control(form, rect, nullptr), design_(std::move(text)), kind_(kind), font_(font) {}

void TextBox::create(HWND parent, int id) {
    const DWORD style = kind_ == Kind::SingleLine
                            ? WS_TABSTOP | ES_AUTOHSCROLL
                            : WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY;
    makeChild(parent, id, "EDIT", design_.c_str(), style, WS_EX_CLIENTEDGE);
    // Must follow makeChild, which has just set the default font.
    if (font_) SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    if (kind_ == Kind::MultiLineReadOnly) {
        // The old procedure must be in the user data before the new one is installed, because
        // readOnlyTextProcedure passes it every message from the first on.
        SetWindowLongPtrA(hwnd_, GWLP_USERDATA, GetWindowLongPtrA(hwnd_, GWLP_WNDPROC));
        SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(readOnlyTextProcedure));
    }
}

HBRUSH TextBox::colours(HDC dc) { return redOnBlack(dc); }

// The role is kept as a pointer and read again at each load, so it must outlive the button, as a
// string literal does.
PictureButton::PictureButton(Form& form, Rect rect, const char* role, int face,
                             int disabledFace, Control* container)
    : Control(form, rect, container), role_(role), face_(face), disabledFace_(disabledFace) {}

void PictureButton::create(HWND parent, int id) {
    makeChild(parent, id, "BUTTON", role_, WS_TABSTOP | BS_OWNERDRAW);
}

void PictureButton::draw(const DRAWITEMSTRUCT& item) {
    RECT r = item.rcItem;
    DrawFrameControl(item.hDC, &r, DFC_BUTTON,
                     DFCS_BUTTONPUSH | ((item.itemState & ODS_SELECTED) ? DFCS_PUSHED : 0));
    // Two pixels on each side stay for the frame. Frame, black fill and face must be drawn in this
    // order, as each covers part of the one before.
    InflateRect(&r, -2, -2);
    FillRect(item.hDC, &r, solidBrush(kBlack));
    const int face = (item.itemState & ODS_DISABLED) && disabledFace_ ? disabledFace_ : face_;
    const SIZE size = bitmapSize(face);
    const int shift = (item.itemState & ODS_SELECTED) ? 1 : 0;
    // Centres the face in the button, whose rectangle starts at 0,0: a 32-pixel face on a 40-pixel
    // button starts at (40 - 32) / 2 = 4, or at 5 while pressed.
    drawBitmap(item.hDC, face, (item.rcItem.right - size.cx) / 2 + shift,
               (item.rcItem.bottom - size.cy) / 2 + shift);
    if (item.itemState & ODS_FOCUS) {
        InflateRect(&r, -1, -1);
        DrawFocusRect(item.hDC, &r);
    }
}

PushButton::PushButton(Form& form, Rect rect, std::string caption)
    : Control(form, rect, nullptr), caption_(std::move(caption)) {}

void PushButton::create(HWND parent, int id) {
    makeChild(parent, id, "BUTTON", caption_.c_str(), WS_TABSTOP | BS_PUSHBUTTON);
}

// --- PictureBox, Image, Line, Shape, Timer ----------------------------------------------

PictureBox::PictureBox(Form& form, Rect rect, int picture, COLORREF background, bool border)
    : Control(form, rect, nullptr), picture_(picture), background_(background), border_(border) {}

void PictureBox::create(HWND parent, int id) {
    // Images have no window to create afresh, so their designed visibility is restored here,
    // before the new box can paint.
    for (Image* image : images_) image->visible_ = image->designVisible_;
    // WS_EX_CONTROLPARENT lets Tab reach the controls inside the box, and WS_CLIPCHILDREN keeps
    // paintBox from drawing over them.
    makeChild(parent, id, kPictureBoxClass, "", WS_CLIPCHILDREN | (border_ ? WS_BORDER : 0),
              WS_EX_CONTROLPARENT);
}

void PictureBox::paintBox(HDC dc) {
    RECT client;
    GetClientRect(hwnd_, &client);
    // Fills the whole client area, which is why WM_ERASEBKGND can answer 1 without erasing. The
    // images follow in construction order, so a later one covers an earlier one.
    FillRect(dc, &client, solidBrush(background_));
    drawBitmap(dc, picture_, 0, 0);
    for (const Image* image : images_) image->paint(dc);
}

LRESULT CALLBACK PictureBox::procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(l);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<PictureBox*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    switch (message) {
    case WM_PAINT:
        if (self) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            // guard lets no exception out, so a failed drawing cannot skip EndPaint by unwinding.
            App::guard([&] { self->paintBox(dc); });
            EndPaint(hwnd, &ps);
            return 0;
        }
        break;
    case WM_ERASEBKGND:
        return 1;
    // Controls report to their direct parent, here the box. The parameters carry the sender's
    // handle, so Form::controlOf still finds it, and the form's answer, such as a brush, goes back
    // to the control.
    case WM_COMMAND:
    case WM_DRAWITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        // The controls inside belong to the form.
        return SendMessageA(GetParent(hwnd), message, w, l);
    }
    return DefWindowProcA(hwnd, message, w, l);
}

Image::Image(PictureBox& container, Rect rect, int picture, bool visible)
    : container_(container), rect_(rect), picture_(picture), designVisible_(visible),
      visible_(visible) {
    container.images_.push_back(this);
}

void Image::setVisible(bool visible) {
    visible_ = visible;
    // Hiding an image means painting what lies under it again, so the whole box is redrawn.
    InvalidateRect(container_.hwnd(), nullptr, TRUE);
}

void Image::paint(HDC dc) const {
    if (visible_) drawBitmap(dc, picture_, pixelsX(rect_.left), pixelsY(rect_.top));
}

// The start point is held in rect_, with no width or height; only the end point needs its own
// fields.
Line::Line(Form& form, int x1, int y1, int x2, int y2)
    : Control(form, {x1, y1, 0, 0}, nullptr), x2_(x2), y2_(y2) {}

void Line::paint(HDC dc) {
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, pixelsX(rect_.left), pixelsY(rect_.top), nullptr);
    LineTo(dc, pixelsX(x2_), pixelsY(y2_));
    SetPixel(dc, pixelsX(x2_), pixelsY(y2_), kRed);  // the end point belongs to the line
    // A pen must not be deleted while it is selected, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(pen);
}

Shape::Shape(Form& form, Rect rect) : Control(form, rect, nullptr) {}

void Shape::paint(HDC dc) {
    const int left = pixelsX(rect_.left), top = pixelsY(rect_.top);
    // The width is rounded apart from the left edge, as in makeChild, so a shape and a control
    // with equal rects match. At 96 dpi left 100 and width 100 give 7 and 7: the right edge is 14,
    // though pixelsX(200) is 13.
    RECT r{left, top, left + pixelsX(rect_.width), top + pixelsY(rect_.height)};
    FrameRect(dc, &r, solidBrush(kRed));
}

// Has no window: load starts it on the form's window with the id kFirstControlId plus its index in
// controls_, so the third control gets 102.
Timer::Timer(Form& form, unsigned intervalMs)
    : Control(form, {0, 0, 0, 0}, nullptr), interval_(intervalMs) {}

// --- Form --------------------------------------------------------------------------------

Form::Form(FormDesign design) : design_(design) { allForms().push_back(this); }

void Form::load() {
    if (hwnd_) return;

    DWORD style = WS_CLIPCHILDREN, exStyle = WS_EX_CONTROLPARENT;
    switch (design_.border) {
    case Border::None: style |= WS_POPUP; break;
    case Border::FixedSingle: style |= WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU; break;
    case Border::FixedDialog:
        style |= WS_POPUP | WS_CAPTION | WS_SYSMENU;
        exStyle |= WS_EX_DLGMODALFRAME;
        break;
    case Border::FixedToolWindow:
        style |= WS_POPUP | WS_CAPTION | WS_SYSMENU;
        exStyle |= WS_EX_TOOLWINDOW;
        break;
    }
    if (design_.inTaskBar) exStyle |= WS_EX_APPWINDOW;

    RECT outer{0, 0, pixelsX(design_.width), pixelsY(design_.height)};
    AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    const int w = outer.right - outer.left, h = outer.bottom - outer.top;
    // Every form opens centred on the screen.
    const int x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;

    hwnd_ = CreateWindowExA(exStyle, kFormClass, design_.caption, style, x, y, w, h,
                            gOwner, nullptr,
                            GetModuleHandleA(nullptr), this);
    if (!hwnd_) throwLastError("Cannot create the form", design_.caption);
    focus_ = nullptr;
    if (design_.icon) {
        HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(design_.icon));
        SendMessageA(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
        SendMessageA(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    }

    int id = kFirstControlId;
    for (Control* control : controls_) {
        HWND parent = control->container_ ? control->container_->hwnd_ : hwnd_;
        control->create(parent, id++);
    }
    Load();

    // Timers run from the end of the loading.
    for (size_t i = 0; i < controls_.size(); ++i)
        if (auto* timer = dynamic_cast<Timer*>(controls_[i]))
            SetTimer(hwnd_, kFirstControlId + i, timer->interval_, nullptr);
}

void Form::show() {
    load();
    ShowWindow(hwnd_, SW_SHOW);
    makeActive();
}

void Form::hide() {
    if (!hwnd_) return;
    ShowWindow(hwnd_, SW_HIDE);
    PostMessageA(gOwner, kCheckEnd, 0, 0);
}

void Form::unload() {
    if (!hwnd_) return;
    // The window may be running one of its own handlers: it goes now as far as the form is
    // concerned, and is destroyed once that handler has returned.
    HWND old = hwnd_;
    hwnd_ = nullptr;
    // With hwnd_ and the user data cleared first, the messages that ShowWindow sends reach no
    // handler, and load can make a new window while the old one waits.
    SetWindowLongPtrA(old, GWLP_USERDATA, 0);
    for (Control* control : controls_) control->destroyed();
    ShowWindow(old, SW_HIDE);
    // Destroying the window also removes its child windows and its timers.
    PostMessageA(old, kDestroy, 0, 0);
    PostMessageA(gOwner, kCheckEnd, 0, 0);
}

void Form::activate() {
    gChoice = {hwnd_, GetTickCount()};
    makeActive();
}

void Form::makeActive() {
    SetForegroundWindow(hwnd_);
    SetActiveWindow(hwnd_);
}

bool Form::visible() const { return hwnd_ && IsWindowVisible(hwnd_); }

RECT Form::outer() const {
    RECT r;
    GetWindowRect(hwnd_, &r);
    return r;
}
// Converts the outer pixels: at 96 dpi, 640 pixels are 640 * 15 = 9600 twips.
double Form::width() const { return (outer().right - outer().left) * twipsPerPixelX(); }
double Form::height() const { return (outer().bottom - outer().top) * twipsPerPixelY(); }
void Form::setLeft(double twips) { moveTo(pixelsX(twips), outer().top); }
void Form::setTop(double twips) { moveTo(outer().left, pixelsY(twips)); }
void Form::moveTo(int x, int y) {
    SetWindowPos(hwnd_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
double Form::screenWidth() { return GetSystemMetrics(SM_CXSCREEN) * twipsPerPixelX(); }
double Form::screenHeight() { return GetSystemMetrics(SM_CYSCREEN) * twipsPerPixelY(); }

// setTop keeps the left edge that setLeft has just set. On a 1920-pixel screen at 96 dpi, a form
// 640 pixels wide gets (28800 - 9600) / 2 = 9600 twips, which is pixel 640.
void Form::centre() {
    setLeft((screenWidth() - width()) / 2);
    setTop((screenHeight() - height()) / 2);
}

Control* Form::controlOf(HWND child) const {
    if (!child) return nullptr;  // lines, shapes and timers have no window
    for (Control* control : controls_)
        if (control->hwnd_ == child) return control;
    return nullptr;
}

void Form::paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    RECT client;
    GetClientRect(hwnd_, &client);
    FillRect(dc, &client, design_.blackBackground ? solidBrush(kBlack) : GetSysColorBrush(COLOR_BTNFACE));
    if (design_.picture) drawBitmap(dc, design_.picture, 0, 0);
    // Lines and shapes draw here, above the picture and in construction order; for the other
    // controls the call does nothing.
    for (Control* control : controls_) control->paint(dc);
    EndPaint(hwnd_, &ps);
}

LRESULT CALLBACK Form::procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Form*>(reinterpret_cast<CREATESTRUCTA*>(l)->lpCreateParams);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        // CreateWindowExA sends further messages before it returns, so handle needs hwnd_ now and
        // not only when load assigns it.
        self->hwnd_ = hwnd;
    }
    // Tested before the object is looked up, because unload has already cleared the pointer.
    if (message == kDestroy) {
        DestroyWindow(hwnd);
        return 0;
    }
    // An unloaded form's window waiting for its destruction reaches no form.
    auto* self = reinterpret_cast<Form*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (!self) return DefWindowProcA(hwnd, message, w, l);
    LRESULT result = 0;
    App::guard([&] { result = self->handle(hwnd, message, w, l); });
    return result;
}

LRESULT Form::handle(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    // Past the last resort a form only draws itself: no click, tick or close reaches it.
    if (gStopping && !drawing(message))
        return message == WM_CLOSE ? 0 : DefWindowProcA(hwnd, message, w, l);
    switch (message) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_CLOSE:
        unload();
        return 0;
    case WM_MOUSEACTIVATE:
        // A window manager's offer of the focus (see gChoice).
        if (LOWORD(l) == HTMENU && gChoice.form) {
            if (gChoice.form == hwnd_)
                gChoice.form = nullptr;
            else if (GetTickCount() - gChoice.at < kChoiceHoldsMs && IsWindowVisible(gChoice.form))
                return MA_NOACTIVATE;
        }
        break;
    case WM_ACTIVATE:
        // Keep the focus where the user left it, as a dialog does.
        if (LOWORD(w) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(hwnd_, focus)) focus_ = focus;
        } else if (!HIWORD(w)) {
            HWND target = focus_ && IsWindow(focus_) && IsWindowEnabled(focus_)
                              ? focus_
                              : GetNextDlgTabItem(hwnd_, nullptr, FALSE);
            if (target) SetFocus(target);
        }
        return 0;
    case WM_COMMAND: {
        // A button's click, or Enter: with no default button the dialog manager hands Enter
        // on as IDOK from no control, and it presses the focused button, as Space does.
        HWND source = reinterpret_cast<HWND>(l);
        if (w == IDOK && !source)
            source = GetFocus();
        else if (HIWORD(w) != BN_CLICKED)
            return 0;
        // A disabled button takes no click, however the click was sent.
        Control* control = controlOf(source);
        if (control && control->Click && control->enabled()) control->Click();
        return 0;
    }
    case WM_DRAWITEM: {
        auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
        if (Control* control = controlOf(item->hwndItem)) control->draw(*item);
        return TRUE;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
        if (Control* control = controlOf(reinterpret_cast<HWND>(l)))
            if (HBRUSH brush = control->colours(reinterpret_cast<HDC>(w)))
                return reinterpret_cast<LRESULT>(brush);
        break;
    case WM_TIMER: {
        const size_t index = w - kFirstControlId;
        if (index < controls_.size())
            if (auto* timer = dynamic_cast<Timer*>(controls_[index]))
                if (timer->Elapsed) timer->Elapsed();
        return 0;
    }
    }
    return DefWindowProcA(hwnd, message, w, l);
}

// --- App ---------------------------------------------------------------------------------

void App::start(const char* title) {
    gTitle = title;
    // A class name can be registered only once in a process, so a second call of start would throw
    // here.
    registerClass(kFormClass, Form::procedure);
    registerClass(kPictureBoxClass, PictureBox::procedure);
    registerClass(kOwnerClass, ownerProcedure);
    gOwner = CreateWindowExA(0, kOwnerClass, title, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    if (!gOwner) throwLastError("Cannot create the program's window", title);
}

int App::run(const char* title, Form& (*startup)()) {
    guard([&] {
        start(title);
        startup().show();

        MSG message;
        // GetMessageA returns 0 for WM_QUIT and -1 for an error; both end the loop.
        while (GetMessageA(&message, nullptr, 0, 0) > 0) {
            // A key message names the focused control, perhaps inside a picture box, while
            // IsDialogMessageA needs the form above it. The class test limits this key handling to
            // forms. A class name too long for the buffer is cut to 15 characters and cannot equal
            // kFormClass, which has 8.
            HWND root = topLevelOf(message.hwnd);
            char className[16] = "";
            if (root) GetClassNameA(root, className, sizeof className);
            if (lstrcmpA(className, kFormClass) == 0 && IsDialogMessageA(root, &message)) continue;
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    });
    // Ends the process, so run does not return to its caller.
    ExitProcess(0);
}

void App::end() { ExitProcess(0); }

void App::stop(const char* failure) noexcept {
    if (gStopping) return;
    // Set before the box opens, because its message loop goes on serving the forms and
    // Form::handle tests this flag.
    gStopping = true;
    MessageBoxA(nullptr, failure, gTitle, MB_OK | MB_TASKMODAL);
    ExitProcess(1);
}

std::string textResource(int id) {
    HMODULE module = GetModuleHandleA(nullptr);
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(10));  // RT_RCDATA
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    if (!loaded) throwLastError("Cannot load the text", std::to_string(id));
    // The length comes from the resource's size, so the data needs no terminator and zero bytes
    // inside it are kept.
    return std::string(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));
}

}  // namespace voxt::ui
