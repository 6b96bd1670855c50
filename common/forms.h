// A small form runtime shared by the three programs.
//
// A program is a set of forms. A form is a class whose controls are its members and whose
// handlers are member functions wired to the controls' events. Each form has one instance,
// reached by name through form<F>(); it is loaded on first use and refers to the others by
// name. Load creates the window and its controls with their designed values and runs the
// Load handler before the form is first drawn; show makes it visible (loading it first);
// hide keeps it loaded; unload destroys it, and the next use loads it afresh. Closing a
// window with its close box unloads that form and runs no handler.
//
// Positions and sizes are in twips. A form's size is its client area; placing it works
// with its outer size. Texts are ANSI throughout.
#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace voxt::ui {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

struct Rect {
    int left, top, width, height;  // twips
};

double twipsPerPixelX();
double twipsPerPixelY();
int pixelsX(double twips);
int pixelsY(double twips);

class Form;

// A control of a form: a child window (or, for lines and shapes, something the form draws).
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    HWND hwnd() const { return hwnd_; }
    bool enabled() const;
    void setEnabled(bool enabled);
    void setFocus();
    std::string text() const;
    void setText(const std::string& text);
    // Moves the control's top-left corner, in twips; its size stays.
    void move(int left, int top);

    std::function<void()> Click;

protected:
    // Controls inside `container` are placed relative to its client area.
    Control(Form& form, Rect rect, Control* container);

    // Creates the window with the designed values; `parent` is the form's or the container's.
    virtual void create(HWND parent, int id) = 0;
    // Colours of a control that shows text: returns the brush, or null for the defaults.
    virtual HBRUSH colours(HDC) { return nullptr; }
    virtual void draw(const DRAWITEMSTRUCT&) {}
    // Draws what the form itself shows of the control (lines and shapes).
    virtual void paint(HDC) {}

    HWND makeChild(HWND parent, int id, const char* windowClass, const char* text, DWORD style,
                   DWORD exStyle = 0);
    void destroyed() { hwnd_ = nullptr; }

    Form& form_;
    Rect rect_;
    Control* container_;
    HWND hwnd_ = nullptr;

    friend class Form;
};

// A static text, red on black, wrapping at its width.
class Label : public Control {
public:
    enum class Align { Left, Centre };
    Label(Form& form, Rect rect, std::string text, Align align = Align::Left);

private:
    void create(HWND parent, int id) override;
    HBRUSH colours(HDC dc) override;
    std::string design_;
    Align align_;
};

// A text box, red on black: single-line and editable, or multi-line and read-only with a
// vertical scroll bar only, so that long lines wrap at its width.
class TextBox : public Control {
public:
    enum class Kind { SingleLine, MultiLineReadOnly };
    TextBox(Form& form, Rect rect, Kind kind, std::string text = {}, HFONT font = nullptr);

private:
    void create(HWND parent, int id) override;
    HBRUSH colours(HDC dc) override;
    std::string design_;
    Kind kind_;
    HFONT font_;
};

// A command button that shows a face picture centred on a black button instead of a
// caption, and a grey face, where it has one, while disabled. Its role, never drawn, is its
// window text, for screen readers and automation.
class PictureButton : public Control {
public:
    PictureButton(Form& form, Rect rect, const char* role, int face, int disabledFace = 0,
                  Control* container = nullptr);

private:
    void create(HWND parent, int id) override;
    void draw(const DRAWITEMSTRUCT& item) override;
    const char* role_;
    int face_, disabledFace_;
};

// An ordinary push button with a caption.
class PushButton : public Control {
public:
    PushButton(Form& form, Rect rect, std::string caption);

private:
    void create(HWND parent, int id) override;
    std::string caption_;
};

class Image;

// A picture box: a picture at its top-left corner, unscaled, on its background colour; it
// may hold other controls and images, which it draws above its own picture.
class PictureBox : public Control {
public:
    PictureBox(Form& form, Rect rect, int picture, COLORREF background, bool border);

private:
    void create(HWND parent, int id) override;
    void paintBox(HDC dc);
    static LRESULT CALLBACK procedure(HWND, UINT, WPARAM, LPARAM);
    int picture_;
    COLORREF background_;
    bool border_;
    std::vector<Image*> images_;
    friend class Image;
    friend class App;
};

// An image drawn on its picture box; it takes no focus and no clicks.
class Image {
public:
    Image(PictureBox& container, Rect rect, int picture, bool visible);
    bool visible() const { return visible_; }
    void setVisible(bool visible);

private:
    void paint(HDC dc) const;
    PictureBox& container_;
    Rect rect_;
    int picture_;
    bool designVisible_, visible_;
    friend class PictureBox;
};

// A one-pixel red line from (x1, y1) to (x2, y2), drawn on the form.
class Line : public Control {
public:
    Line(Form& form, int x1, int y1, int x2, int y2);

private:
    void create(HWND, int) override {}
    void paint(HDC dc) override;
    int x2_, y2_;
};

// A rectangle outlined by a one-pixel red line, transparent inside, drawn on the form.
class Shape : public Control {
public:
    Shape(Form& form, Rect rect);

private:
    void create(HWND, int) override {}
    void paint(HDC dc) override;
};

// A timer that runs from the end of its form's loading; each tick calls `Elapsed`.
class Timer : public Control {
public:
    Timer(Form& form, unsigned intervalMs);
    std::function<void()> Elapsed;

private:
    void create(HWND, int) override {}
    unsigned interval_;
    friend class Form;
};

enum class Border {
    None,             // no frame and no caption bar
    FixedSingle,      // a fixed frame, a caption bar with the icon's window menu and a close box
    FixedDialog,      // a dialog frame and a caption bar with a close box
    FixedToolWindow,  // a thin frame and a narrow caption bar with a close box
};

struct FormDesign {
    const char* caption;
    Border border;
    int width, height;      // the client area, twips
    bool inTaskBar = false;
    int icon = 0;           // icon resource, or none
    int picture = 0;        // a picture drawn at the top-left corner, unstretched, or none
    bool blackBackground = true;  // otherwise the system's button face colour
};

class Form {
public:
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form() = default;

    void load();
    void show();
    void hide();
    void unload();
    // Makes the form the active window, and keeps it so when the active window hides next: for
    // a moment a window manager's offer of the focus to another form is declined, so that the
    // focus follows the program's choice.
    void activate();

    bool loaded() const { return hwnd_ != nullptr; }
    bool visible() const;
    HWND hwnd() const { return hwnd_; }

    // Outer size and place of the window, and the screen's size, in twips.
    double width() const;
    double height() const;
    void setLeft(double twips);
    void setTop(double twips);
    static double screenWidth();
    static double screenHeight();
    // The centring rule: the left edge, then the top edge, from the outer size.
    void centre();

protected:
    explicit Form(FormDesign design);
    virtual void Load() {}

private:
    static LRESULT CALLBACK procedure(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    Control* controlOf(HWND child) const;
    void paint();
    void makeActive();           // activate() without keeping it so, for a form that shows:
                                 // a window manager gives the focus to a new window itself
    RECT outer() const;          // in pixels
    void moveTo(int x, int y);   // in pixels

    FormDesign design_;
    HWND hwnd_ = nullptr;
    HWND focus_ = nullptr;  // the control that had the focus when the form was last active
    std::vector<Control*> controls_;

    friend class Control;
    friend class App;
};

// The single instance of a form class.
template <class F>
F& form() {
    static F instance;
    return instance;
}

// The program: its title, its message loop, its end.
class App {
public:
    // Loads and shows the start-up form and runs until the program ends. Any failure that
    // no handler catches goes to the last resort, under `title`.
    static int run(const char* title, Form& (*startup)());
    // What run does before the start-up form: the window classes and the owner window.
    static void start(const char* title);
    // Ends the program at once; no further handler runs.
    [[noreturn]] static void end();
    // Runs a handler; a failure it lets through goes to the last resort. Nothing is
    // allocated before the try: an exception cannot leave a window procedure.
    template <class Handler>
    static void guard(Handler&& handler) noexcept {
        try {
            handler();
        } catch (const std::exception& e) {
            stop(e.what());
        } catch (...) {
            stop("Unknown failure.");
        }
    }
    // The last resort: from now on no handler of any form runs (the forms still draw
    // themselves); a message box names the failure, and once the user has pressed OK the
    // program ends with exit code 1. A failure while that box is up adds nothing.
    static void stop(const char* failure) noexcept;
};

// A font of the given face and size, regular weight, Western character set; the platform
// picks its nearest match (of fixed pitch, if asked) when the face is missing.
HFONT font(const char* face, int points, bool fixedPitch);

// A text resource (RCDATA) of the program.
std::string textResource(int id);

}  // namespace voxt::ui
