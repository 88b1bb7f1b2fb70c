// Modal message boxes for errors in data (a missing component creator, a bad
// collision group, a shader that does not compile). Execution continues after
// the box is dismissed.
//
// The back-end is chosen by the program: the game installs SdlMessageBoxes; by
// default boxes are only recorded, so tests and headless runs never block.
// SetMessageBoxBackend does not take ownership; nullptr restores the recorder.
// Every box is also a line of the log ("caption: text").
//
// ShowFatalMessage is for a failure the program cannot run past (no display,
// no OpenGL 3.3 core context): the one message on standard error, in the log
// and, where a display can show one, in a box; the caller then exits.
//
// Usage: ShowMessageBox("Error creating window", "ERROR!", MessageBoxIcon::Error);
//        GetRecordedMessageBoxes().back().mCaption
#pragma once

#include <string>
#include <vector>

enum class MessageBoxIcon
{
    None,
    Information,
    Warning,
    Error,
};

struct RecordedMessageBox
{
    std::string mCaption;
    std::string mText;
    MessageBoxIcon mIcon = MessageBoxIcon::None;
};

class MessageBoxBackend
{
public:
    virtual ~MessageBoxBackend() = default;
    virtual void Show(const std::string& text, const std::string& caption, MessageBoxIcon icon) = 0;
    // Must reach standard error too; by default the box is all there is.
    virtual void ShowFatal(const std::string& text, const std::string& caption)
    {
        Show(text, caption, MessageBoxIcon::Error);
    }
};

class RecordingMessageBoxes : public MessageBoxBackend
{
public:
    void Show(const std::string& text, const std::string& caption, MessageBoxIcon icon) override;
    std::vector<RecordedMessageBox> mBoxes;
};

// A real modal box through SDL; falls back to stderr when no display can show it.
class SdlMessageBoxes : public MessageBoxBackend
{
public:
    void Show(const std::string& text, const std::string& caption, MessageBoxIcon icon) override;
    // Standard error first, then a box if one can be shown; nothing more when it cannot.
    void ShowFatal(const std::string& text, const std::string& caption) override;
};

inline const std::string kFatalCaption = "Quib cannot start";

void ShowMessageBox(const std::string& text, const std::string& caption, MessageBoxIcon icon);
void ShowFatalMessage(const std::string& text);
void SetMessageBoxBackend(MessageBoxBackend* backend);

// While one is alive, boxes are held back and gathered by caption; when the
// last one ends, a caption with a few boxes shows them as they were, one with
// more shows one box with the count and the first few texts. A level full of one mistake thus asks for
// one click, not ten thousand.
//
// Usage: { MessageBoxBatch batch; LoadTheLevel(); }  // boxes appear here
class MessageBoxBatch
{
public:
    MessageBoxBatch();
    ~MessageBoxBatch();
    MessageBoxBatch(const MessageBoxBatch&) = delete;
    MessageBoxBatch& operator=(const MessageBoxBatch&) = delete;
};

// How many texts a gathered box quotes.
constexpr size_t kGatheredBoxExamples = 5;

// The default recorder's boxes, oldest first.
std::vector<RecordedMessageBox>& GetRecordedMessageBoxes();
