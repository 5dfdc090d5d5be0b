// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include <QImage>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "widgets/secretpanel.h"

namespace {

QStringList Numbered(int Count)
{
    QStringList Lines;
    for (int I = 0; I < Count; ++I)
        Lines.append(QString::number(I));
    return Lines;
}

void StepTimes(TSecretPanel &Panel, int Steps)
{
    for (int I = 0; I < Steps; ++I)
        Panel.Step();
}

// The rows of the text area that hold ink, and the columns' span, of the panel as drawn.
struct TInk
{
    int Top = -1, Bottom = -1, Left = -1, Right = -1;
};

TInk InkOf(TSecretPanel &Panel)
{
    const QImage Image = Panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect Area = Panel.TextArea();
    const QRgb Background = Image.pixel(Area.topLeft());
    TInk Ink;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
        for (int X = Area.left(); X <= Area.right(); ++X) {
            if (Image.pixel(X, Y) == Background)
                continue;
            if (Ink.Top < 0)
                Ink.Top = Y;
            Ink.Bottom = Y;
            Ink.Left = Ink.Left < 0 ? X : std::min(Ink.Left, X);
            Ink.Right = std::max(Ink.Right, X);
        }
    return Ink;
}

TEST(SecretPanel, StopsByItselfOnceTheLastLineStandsAtTheTop)
{
    for (int Count : {2, 3, 17}) {
        TSecretPanel Panel;
        Panel.SetLines(Numbered(Count));
        const int Distance = (Count - 1) * Panel.LineHeight();
        ASSERT_EQ(Panel.Distance(), Distance);
        QSignalSpy Stops(&Panel, &TSecretPanel::StopPlay);
        Panel.Start();
        StepTimes(Panel, Distance - 1);
        EXPECT_TRUE(Panel.IsPlaying()) << Count;
        EXPECT_EQ(Stops.count(), 0) << Count;
        EXPECT_EQ(Panel.Offset(), Distance - 1) << Count;
        Panel.Step();
        EXPECT_FALSE(Panel.IsPlaying()) << Count;
        EXPECT_EQ(Stops.count(), 1) << Count;
        EXPECT_EQ(Panel.Offset(), Distance) << Count;
        // It does not start over, nor move on.
        StepTimes(Panel, 5);
        EXPECT_EQ(Panel.Offset(), Distance) << Count;
        EXPECT_EQ(Stops.count(), 1) << Count;
    }
}

// A single line already stands at the top: the first step stops without moving it.
TEST(SecretPanel, ASingleLineStopsAtTheFirstStep)
{
    TSecretPanel Panel;
    Panel.SetLines({QStringLiteral("only")});
    QSignalSpy Stops(&Panel, &TSecretPanel::StopPlay);
    Panel.Start();
    Panel.Step();
    EXPECT_FALSE(Panel.IsPlaying());
    EXPECT_EQ(Stops.count(), 1);
    EXPECT_EQ(Panel.Offset(), 0);
}

TEST(SecretPanel, StartAndStopInTheirOwnStateDoNothing)
{
    TSecretPanel Panel;
    Panel.SetLines(Numbered(17));
    QSignalSpy Stops(&Panel, &TSecretPanel::StopPlay);
    Panel.Stop();
    EXPECT_EQ(Stops.count(), 0);
    EXPECT_FALSE(Panel.IsPlaying());

    Panel.Start();
    StepTimes(Panel, 7);
    Panel.Start(); // would otherwise rewind
    EXPECT_TRUE(Panel.IsPlaying());
    EXPECT_EQ(Panel.Offset(), 7);

    Panel.Stop();
    Panel.Stop();
    EXPECT_EQ(Stops.count(), 1);
    Panel.Step();
    EXPECT_EQ(Panel.Offset(), 7);
}

TEST(SecretPanel, StoppedFromOutsideRaisesTheStopAndRestartsFromTheTop)
{
    TSecretPanel Panel;
    Panel.SetLines(Numbered(17));
    QSignalSpy Stops(&Panel, &TSecretPanel::StopPlay);
    Panel.Start();
    StepTimes(Panel, 12);
    Panel.Stop();
    EXPECT_EQ(Stops.count(), 1);
    EXPECT_EQ(Panel.Offset(), 12); // the text stays where it stood

    Panel.Start();
    EXPECT_EQ(Panel.Offset(), 0);
    EXPECT_TRUE(Panel.IsPlaying());
}

// Each line is centred on its own line under the one before, the first at the top of the text
// area, and the whole text moves up one pixel a step.
TEST(SecretPanel, DrawsTheLinesCentredAndMovesThemUp)
{
    TSecretPanel Panel;
    Panel.resize(241, 97);
    Panel.SetLines({QString(), QStringLiteral("MMMM"), QString()});
    const QRect Area = Panel.TextArea();
    const int Height = Panel.LineHeight();

    Panel.Start();
    const TInk Before = InkOf(Panel);
    ASSERT_GE(Before.Top, 0) << "nothing drawn";
    EXPECT_GE(Before.Top, Area.top() + Height);
    EXPECT_LT(Before.Bottom, Area.top() + 2 * Height);
    const int Middle = Area.left() + Area.width() / 2;
    EXPECT_NEAR((Before.Left + Before.Right) / 2, Middle, 2);

    StepTimes(Panel, Height);
    ASSERT_TRUE(Panel.IsPlaying());
    const TInk After = InkOf(Panel);
    EXPECT_EQ(After.Top, Before.Top - Height);
    EXPECT_EQ(After.Bottom, Before.Bottom - Height);
    EXPECT_EQ(After.Left, Before.Left);
}

} // namespace
