// The recorded texts placed as characters on the terminal's cells over the picture, kept beside their neighbours, and the bytes that write the cells.
#include "platform/terminal/framebuffer_text_cells.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "platform/pc/cp437.h"
#include "platform/pc/graphics.h"
#include "platform/terminal/terminal_style.h"

namespace terminal::encoder_detail {

namespace {

// Texts on one line of the picture closer than this many pixels belong together.
constexpr int NEIGHBOUR_GAP_PX = 12;
// A centred text shorter than this is no title or message.
constexpr size_t CENTRED_LINE_MIN_LENGTH = 8;

// The words of a text in lines of at most width characters.
std::vector<std::string> wrapped(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    size_t end = text.find(' ', i);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(i, end - i);
    i = end;
    while (static_cast<int>(word.size()) > width) {  // a word longer than a line is cut
      if (!line.empty()) lines.push_back(line), line.clear();
      lines.push_back(word.substr(0, width));
      word.erase(0, width);
    }
    if (word.empty()) continue;
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) lines.push_back(line), line.clear();
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Texts placed as one: a single text, or neighbours on one line of the picture from left to
// right, written a blank apart.
struct TextGroup {
  std::vector<const pc::TextRun*> runs;
  bool centred = false;  // a single line centred across the picture (a title, a message)
  int length = 0;        // in characters, with the blanks between the runs
};

// Neighbours need a blank between them unless one of them brings its own.
bool needsBlank(const pc::TextRun& left, const pc::TextRun& right) {
  return !left.text.empty() && left.text.back() != ' ' && !right.text.empty() && right.text.front() != ' ';
}

// Texts that share a line of the picture (same top and height) and whose boxes lie closer
// than NEIGHBOUR_GAP_PX form one group. The groups come in the order their first texts
// were drawn.
std::vector<TextGroup> textGroups(const pc::Framebuffer& fb, const std::function<bool(const pc::TextRun&)>& centred) {
  const std::vector<pc::TextRun>& texts = fb.texts;
  std::vector<int> order(texts.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    const pc::TextRun &s = texts[a], &t = texts[b];
    if (s.top != t.top) return s.top < t.top;
    if (s.height != t.height) return s.height < t.height;
    return s.left != t.left ? s.left < t.left : a < b;
  });
  std::vector<int> groupOf(texts.size(), -1);
  std::vector<std::vector<int>> members;
  int right = 0;  // the right edge of the last group's boxes
  for (size_t k = 0; k < order.size(); ++k) {
    const pc::TextRun& run = texts[order[k]];
    const pc::TextRun* last = k > 0 ? &texts[order[k - 1]] : nullptr;
    if (!last || last->top != run.top || last->height != run.height || run.left - right >= NEIGHBOUR_GAP_PX) {
      members.emplace_back();
      right = run.left + run.width;
    }
    members.back().push_back(order[k]);
    groupOf[order[k]] = static_cast<int>(members.size()) - 1;
    right = std::max(right, run.left + run.width);
  }
  std::vector<TextGroup> groups;
  std::vector<bool> taken(members.size(), false);
  for (size_t i = 0; i < texts.size(); ++i) {
    const int g = groupOf[i];
    if (taken[g]) continue;
    taken[g] = true;
    TextGroup group;
    for (int m : members[g]) {
      if (!group.runs.empty()) group.length += needsBlank(*group.runs.back(), texts[m]) ? 1 : 0;
      group.runs.push_back(&texts[m]);
      group.length += static_cast<int>(texts[m].text.size());
    }
    group.centred = group.runs.size() == 1 && centred(*group.runs[0]);
    groups.push_back(std::move(group));
  }
  return groups;
}

// The groups of one line of the picture (the same top and height), each at its column, and
// the row the line takes.
struct TextLine {
  int top = 0, height = 0;
  std::vector<const TextGroup*> groups;
  std::vector<int> columns;
  int row = 0;
  int first = 0, last = -1;  // the columns from the first group's start to the last one's end
};

// Whether two lines in one row would touch: some group of each closer than a blank.
bool touching(const TextLine& a, const TextLine& b) {
  if (a.last + 1 < b.first || b.last + 1 < a.first) return false;
  for (size_t i = 0; i < a.groups.size(); ++i)
    for (size_t j = 0; j < b.groups.size(); ++j)
      if (a.columns[i] + a.groups[i]->length >= b.columns[j] && b.columns[j] + b.groups[j]->length >= a.columns[i])
        return true;
  return false;
}

// The terminal's cells: the picture, its texts as characters over it near their places,
// and those that find no room there in the side panel.
class Composer {
 public:
  Composer(const pc::Framebuffer& fb, const CellLayout& l, const EncoderPlacement& p)
      : fb_(fb), l_(l), p_(p), cells_(static_cast<size_t>(l.columns) * l.rows, BLANK_CELL),
        taken_(cells_.size(), 0) {}

  std::vector<uint32_t> compose(const std::function<uint32_t(int, int)>& pictureCell) {
    for (int r = 0; r < l_.pictureRows; ++r)
      for (int c = 0; c < l_.pictureColumns; ++c) cells_[index(l_.top + r, l_.left + c)] = pictureCell(r, c);
    const std::vector<TextGroup> groups = textGroups(fb_, [&](const pc::TextRun& run) { return centredLine(run); });
    // The lines of texts keep their places and their order from top to bottom; a group that
    // finds no room on its line, and the lines centred across the picture (titles, messages),
    // come after them and may move a little.
    std::vector<const TextGroup*> loose;
    for (const TextLine& line : placedLines(groups, loose))
      for (size_t i = 0; i < line.groups.size(); ++i) {
        if (fits(*line.groups[i], line.row, line.columns[i]))
          put(*line.groups[i], line.row, line.columns[i]);
        else
          loose.push_back(line.groups[i]);
      }
    std::vector<const TextGroup*> unplaced;
    for (const TextGroup* group : loose)
      if (!place(*group)) unplaced.push_back(group);
    for (const TextGroup& group : groups)
      if (group.centred && !place(group)) unplaced.push_back(&group);
    int row = l_.top;
    for (const TextGroup* group : unplaced) {
      if (l_.panelWidth == 0) {
        put(*group, nearestRow(*group->runs[0]), nearestColumn(*group));  // over what is there
        continue;
      }
      if (group->length <= l_.panelWidth) {
        if (row < l_.rows) put(*group, row++, l_.panelLeft);
        continue;
      }
      for (const pc::TextRun* run : group->runs)
        for (const std::string& line : wrapped(run->text, l_.panelWidth))
          if (row < l_.rows) write(line, row++, l_.panelLeft, run->color, run->background);
    }
    return std::move(cells_);
  }

 private:
  size_t index(int row, int column) const { return static_cast<size_t>(row) * l_.columns + column; }

  // A title or a message: a line of some length centred across the picture. (A short text
  // may lie in the middle by chance, as a time or an hour figure does.)
  bool centredLine(const pc::TextRun& run) const {
    return run.justify == pc::CENTER_TEXT && run.text.size() >= CENTRED_LINE_MIN_LENGTH &&
           std::abs(2 * run.left + run.width - fb_.width) <= 4;
  }

  int nearestRow(const pc::TextRun& run) const {
    const double middle = (run.inkTop + run.inkBottom + 1) / 2.0;
    return l_.top + std::clamp(static_cast<int>(middle * p_.imageRows / fb_.height), 0, l_.pictureRows - 1);
  }

  int nearestColumn(const TextGroup& group) const {
    const double perCell = static_cast<double>(fb_.width) / p_.imageColumns;
    const pc::TextRun& run = *group.runs[0];
    const int n = group.length;
    long c;
    if (group.runs.size() > 1) {
      // Neighbours: the middle of their boxes stays where it is.
      const double left = run.left, right = group.runs.back()->left + group.runs.back()->width;
      c = std::lround((left + right) / 2.0 / perCell - n / 2.0);
    } else {
      c = run.justify == pc::LEFT_TEXT    ? std::lround(run.left / perCell)
          : run.justify == pc::RIGHT_TEXT ? std::lround((run.left + run.width) / perCell) - n
                                          : std::lround((run.left + run.width / 2.0) / perCell - n / 2.0);
    }
    return l_.left + std::clamp(static_cast<int>(c), 0, std::max(0, l_.pictureColumns - n));
  }

  // The lines of the groups that are not centred, from the top of the picture down, each
  // group at its nearest column (or within two of it, clear of the line's other groups;
  // one that finds no such column goes to `loose`), and the row of each line: its nearest
  // row unless a line above that it would touch holds it, then the next; lines pushed past
  // the bottom push those above them up.
  std::vector<TextLine> placedLines(const std::vector<TextGroup>& groups, std::vector<const TextGroup*>& loose) const {
    static const int SIDEWAYS[5] = {0, -1, 1, -2, 2};
    std::vector<const TextGroup*> sorted;
    for (const TextGroup& group : groups)
      if (!group.centred) sorted.push_back(&group);
    std::stable_sort(sorted.begin(), sorted.end(), [&](const TextGroup* a, const TextGroup* b) {
      const pc::TextRun &s = *a->runs[0], &t = *b->runs[0];
      if (s.top != t.top) return s.top < t.top;
      if (s.height != t.height) return s.height < t.height;
      return nearestColumn(*a) < nearestColumn(*b);
    });
    std::vector<TextLine> lines;
    std::vector<int> ideal;
    for (const TextGroup* group : sorted) {
      const pc::TextRun& run = *group->runs[0];
      if (lines.empty() || lines.back().top != run.top || lines.back().height != run.height) {
        lines.push_back({run.top, run.height, {}, {}, 0, 0, -1});
        ideal.push_back(nearestRow(run));
      }
      TextLine& line = lines.back();
      const int column = nearestColumn(*group);
      const int lowest = l_.left, highest = std::max(l_.left, l_.left + l_.pictureColumns - group->length);
      bool laid = false;
      for (int dc : SIDEWAYS) {
        const int c = std::clamp(column + dc, lowest, highest);
        bool clear = true;
        for (size_t i = 0; i < line.groups.size() && clear; ++i)
          clear = c > line.columns[i] + line.groups[i]->length || c + group->length < line.columns[i];
        if (clear) {
          line.first = line.groups.empty() ? c : std::min(line.first, c);
          line.last = std::max(line.last, c + group->length - 1);
          line.groups.push_back(group);
          line.columns.push_back(c);
          laid = true;
          break;
        }
      }
      if (!laid) loose.push_back(group);
    }
    const int bottom = l_.top + l_.pictureRows - 1;
    for (size_t i = 0; i < lines.size(); ++i) {
      lines[i].row = ideal[i];
      for (size_t j = 0; j < i; ++j)
        if (touching(lines[i], lines[j])) lines[i].row = std::max(lines[i].row, lines[j].row + 1);
    }
    for (size_t i = lines.size(); i-- > 0;) {
      lines[i].row = std::min(lines[i].row, bottom);
      for (size_t k = i + 1; k < lines.size(); ++k)
        if (touching(lines[i], lines[k])) lines[i].row = std::min(lines[i].row, lines[k].row - 1);
    }
    return lines;
  }

  // Room for the group at (row, column) inside the picture, a blank from any other text.
  bool fits(const TextGroup& group, int row, int column) const {
    const int n = group.length;
    if (row < l_.top || row >= l_.top + l_.pictureRows || column < l_.left ||
        column + n > l_.left + l_.pictureColumns)
      return false;
    for (int c = std::max(l_.left, column - 1); c <= std::min(l_.left + l_.pictureColumns - 1, column + n); ++c)
      if (taken_[index(row, c)]) return false;
    return true;
  }

  // The nearest free place within two columns and a few rows: down first for other texts,
  // so that a list drawn from the top keeps its order when its lines are closer than the
  // rows; up first for centred lines, which go to the side panel, where there is one,
  // rather than lie more than a row from their place over the picture.
  bool place(const TextGroup& group) {
    static const int DOWN_FIRST[7] = {0, 1, -1, 2, -2, 3, 4};
    static const int UP_FIRST[7] = {0, -1, 1, -2, 2, -3, 3};
    static const int SIDEWAYS[5] = {0, -1, 1, -2, 2};
    const int* rowSteps = group.centred ? UP_FIRST : DOWN_FIRST;
    const int tries = group.centred && l_.panelWidth > 0 ? 3 : 7;
    const int row = nearestRow(*group.runs[0]), column = nearestColumn(group);
    for (int i = 0; i < tries; ++i)
      for (int dc : SIDEWAYS)
        if (fits(group, row + rowSteps[i], column + dc)) {
          put(group, row + rowSteps[i], column + dc);
          return true;
        }
    return false;
  }

  // The group's texts from the column on, a blank between neighbours that need one (in the
  // colours of the text after it).
  void put(const TextGroup& group, int row, int column) {
    for (size_t i = 0; i < group.runs.size(); ++i) {
      const pc::TextRun& run = *group.runs[i];
      if (i > 0 && needsBlank(*group.runs[i - 1], run)) write(" ", row, column++, run.color, run.background);
      write(run.text, row, column, run.color, run.background);
      column += static_cast<int>(run.text.size());
    }
  }

  void write(const std::string& text, int row, int column, int fg, int bg) {
    if (row < 0 || row >= l_.rows) return;
    for (size_t i = 0; i < text.size(); ++i) {
      int c = column + static_cast<int>(i);
      if (c < 0 || c >= l_.columns) continue;
      cells_[index(row, c)] = terminalCell(pc::cp437ToUnicode(static_cast<uint8_t>(text[i])), fg, bg);
      taken_[index(row, c)] = 1;
    }
  }

  const pc::Framebuffer& fb_;
  const CellLayout& l_;
  const EncoderPlacement& p_;
  std::vector<uint32_t> cells_;
  std::vector<uint8_t> taken_;
};

}  // namespace

int pictureColumnBesidePanel(int columns, int pictureColumns) {
  const int free = columns - pictureColumns;
  return free >= 2 * PANEL_MIN_WIDTH || free <= PANEL_MIN_WIDTH ? free / 2 : 0;
}

CellLayout cellLayoutOf(const EncoderTarget& t, const EncoderPlacement& p) {
  CellLayout l;
  l.columns = std::max(1, t.columns);
  l.rows = std::max(1, t.rows);
  l.pictureColumns = std::min(p.imageColumns, l.columns);
  l.pictureRows = std::min(p.imageRows, l.rows);
  l.left = p.column;
  l.top = p.row;
  l.panelLeft = l.left + l.pictureColumns + 1;  // a blank column between
  l.panelWidth = l.columns - l.panelLeft >= PANEL_MIN_WIDTH ? l.columns - l.panelLeft : 0;
  return l;
}

std::vector<uint32_t> composeCells(const pc::Framebuffer& fb, const CellLayout& layout,
                                   const EncoderPlacement& placement,
                                   const std::function<uint32_t(int, int)>& pictureCell) {
  return Composer(fb, layout, placement).compose(pictureCell);
}

std::string cellBytes(const std::vector<uint32_t>& cells, std::vector<uint32_t>& shown, const CellLayout& l) {
  if (shown.size() != cells.size()) shown.assign(cells.size(), 0);
  std::string out;
  int nextRow = -1, nextCol = -1;
  uint32_t colours = 0xFFFFFFFFu;
  for (int r = 0; r < l.rows; ++r)
    for (int c = 0; c < l.columns; ++c) {
      size_t i = static_cast<size_t>(r) * l.columns + c;
      uint32_t cell = cells[i];
      if (cell == shown[i]) continue;
      shown[i] = cell;
      if (out.empty()) out = "\x1b" "7";
      if (r != nextRow || c != nextCol) out += "\x1b[" + std::to_string(r + 1) + ";" + std::to_string(c + 1) + "H";
      int fg = (cell >> 21) & 15, bg = (cell >> 25) & 15;
      if ((cell & 0x3FE00000u) != colours) {
        colours = cell & 0x3FE00000u;
        if (cell & 1u << 29)
          out += "\x1b[39;49m";
        else
          out += "\x1b[" + std::to_string((fg < 8 ? 30 : 90) + ansiColour(fg)) + ";" +
                 std::to_string((bg < 8 ? 40 : 100) + ansiColour(bg)) + "m";
      }
      pc::appendUtf8(out, static_cast<char32_t>(cell & 0x1FFFFF));
      nextRow = r;
      nextCol = c + 1;
    }
  if (!out.empty()) out += "\x1b[0m\x1b" "8";
  return out;
}

}  // namespace terminal::encoder_detail
