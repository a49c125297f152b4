// Lines of text that their drawer broke out of one longer line so that it
// fits a width (a message wider than the pane it is shown in): while a
// BrokenTextLines marks them, every line drawn is such a piece, and the
// scripted runner's layout check names it, since the text should stand on
// one line in its place.
#pragma once

class BrokenTextLines {
  public:
    explicit BrokenTextLines(bool broken = true);
    ~BrokenTextLines();
    BrokenTextLines(const BrokenTextLines&) = delete;
    BrokenTextLines& operator=(const BrokenTextLines&) = delete;

  private:
    bool before_;
};

// True while the lines drawn are pieces of a longer one.
bool DrawingBrokenTextLines();
