// A widget that draws.
class Widget {
public:
    void Draw();
};
Widget* MakeWidget(int kind);
