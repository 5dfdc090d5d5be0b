// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>

// The about box's credits panel: its lines, each centred on its own line, scroll up one pixel a
// step until the last line stands at the top; then the panel stops by itself. Every stop, also
// one from outside, raises StopPlay. The timer only calls Step, so tests step it by hand.
class TSecretPanel final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int DefaultInterval = 30; // milliseconds a step

    explicit TSecretPanel(QWidget *Parent = nullptr);
    ~TSecretPanel() override;
    TSecretPanel(const TSecretPanel &) = delete;
    TSecretPanel &operator=(const TSecretPanel &) = delete;

    const QStringList &Lines() const { return Lines_; }
    void SetLines(const QStringList &Lines);

    // From the first line; nothing when already playing.
    void Start();
    // Nothing when already stopped. The text stays where it stood.
    void Stop();
    bool IsPlaying() const { return Playing_; }

    // Moves the text up one pixel, and stops once the last line stands at the top. Nothing
    // while stopped.
    void Step();

    int Interval() const { return Timer_.interval(); }
    void SetInterval(int Milliseconds) { Timer_.setInterval(Milliseconds); }
    // The pixels the text has moved up since the last Start.
    int Offset() const { return Offset_; }
    int LineHeight() const;
    // The scroll after which the panel stops: (lines - 1) x line height.
    int Distance() const;
    // Where the lines are drawn, inside the panel's sunken edge.
    QRect TextArea() const;

signals:
    void StopPlay();

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    QStringList Lines_;
    QTimer Timer_;
    int Offset_ = 0;
    bool Playing_ = false;
};
