#pragma once

#include <QProgressBar>

// How far the pupil is in today's series: one step per question, those
// answered filled in, the one on screen framed. A progress bar underneath,
// so that a screen reader says its name and "question 5 of 20".
class PracticeStrip : public QProgressBar
{
    Q_OBJECT

public:
    explicit PracticeStrip(QWidget *parent = nullptr);

    // The text a screen reader says for the step on screen: "%1 of %2".
    void setStepText(const QString &pattern);
    void showSteps(int answered, int length);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_pattern;
};
