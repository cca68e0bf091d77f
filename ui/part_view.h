// TPartView: the OpenGL drawing of the 3-D view's part, and the mouse and keys that turn, move
// and zoom it.
#pragma once

#include "solid/mesh_measures.h"
#include "ui/view_camera.h"
#include "ui/view_geometry.h"

#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLWidget>
#include <QPoint>

class TPartView : public QOpenGLWidget, protected QOpenGLFunctions {
    Q_OBJECT

public:
    // The colour behind the part: a neutral light grey.
    static constexpr QRgb kBackground = 0xffd9dbde;

    explicit TPartView(QWidget* parent = nullptr);
    ~TPartView() override;

    // True when this display gives an OpenGL context; without one, the view is not made.
    static bool OpenGLAvailable();

    // Shows a new part, framed from the present direction (the first from the start
    // direction). Its geometry goes to the graphics card once, with the next frame.
    void ShowPart(TViewGeometry geometry, const TBoundingBox& box);
    // The start direction, framing the whole part: a double click or the Home key.
    void ResetView();

    const TViewCamera& Camera() const { return camera_; }
    bool HasPart() const { return hasPart_; }
    // How many parts have gone to the graphics card: one upload per part, none per frame.
    int Uploads() const { return uploads_; }

signals:
    // The first frame with the part last given to ShowPart is on the screen.
    void PartDrawn();
    // The context or the shaders could not be made; the text says why.
    void OpenGLFailed(const QString& why);

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool BuildPrograms(QString& log);
    void UploadPending();
    void DrawSurfaces(const QMatrix4x4& view, const QMatrix4x4& projection);
    void DrawEdges(const QMatrix4x4& view, const QMatrix4x4& projection);
    void FramePresented();

    TViewCamera camera_;
    TBoundingBox box_{};
    bool hasPart_ = false;
    bool framedOnce_ = false;

    TViewGeometry pending_;
    bool uploadPending_ = false;
    bool drawnSignalPending_ = false;
    bool ready_ = false;

    QOpenGLShaderProgram surfaces_;
    QOpenGLShaderProgram edges_;
    QOpenGLBuffer cornerBuffer_{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer edgeBuffer_{QOpenGLBuffer::VertexBuffer};
    int cornerCount_ = 0;
    int edgeEndCount_ = 0;
    int uploads_ = 0;

    QPoint lastPointer_;
    Qt::MouseButton dragButton_ = Qt::NoButton;
};
