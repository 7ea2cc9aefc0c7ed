import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Orvel 1.0
import Vidrel 1.0
import "components"
import "style"

// The settings' devices page: the microphone, the speaker and the camera,
// each chosen from this computer's devices (the system's default marked),
// a notice when a chosen device has gone, and the camera's preview. The
// microphone list has the keyboard when the page opens.
Popup {
    id: page
    objectName: "devicesPage"
    DialogName { popup: page; name: qsTr("Devices") }
    modal: true
    focus: true
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width * 0.8 : 800, Style.fieldWidth * 2.2)
    height: parent ? parent.height * 0.8 : 640
    closePolicy: Popup.CloseOnEscape

    readonly property var devices: Client.devices

    onOpened: {
        if (devices)
            devices.refresh()
        microphoneBox.forceActiveFocus()
    }
    onClosed: {
        if (devices) {
            devices.setCameraPreview(false)
            devices.dismissNotice()
        }
    }
    background: Rectangle { color: Style.panel; radius: Style.radius; border.color: Style.border }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Style.spacing
        spacing: Style.spacing

        SectionTitle { text: qsTr("Devices") }

        Text {
            objectName: "lostDeviceNotice"
            visible: page.devices !== null && page.devices.lostDevice.length > 0
            text: page.devices ? qsTr("%1 is no longer there; %2 is used now.")
                                 .arg(page.devices.lostDevice)
                                 .arg(page.devices.replacementDevice.length > 0 ? page.devices.replacementDevice
                                                                              : qsTr("no device"))
                               : ""
            color: Style.danger
            wrapMode: Text.WordWrap
            font.pixelSize: Style.fontSize
            Layout.fillWidth: true
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }

        GridLayout {
            columns: 2
            columnSpacing: Style.spacing
            rowSpacing: Style.spacing

            Text { text: qsTr("Microphone"); font.pixelSize: Style.fontSize; color: Style.text; Accessible.role: Accessible.StaticText; Accessible.name: text }
            DeviceBox {
                id: microphoneBox
                objectName: "microphoneBox"
                devices: page.devices ? page.devices.microphones : null
                onChosen: page.devices.chooseMicrophone(name)
                Accessible.name: qsTr("Microphone")
            }
            Text { text: qsTr("Speaker"); font.pixelSize: Style.fontSize; color: Style.text; Accessible.role: Accessible.StaticText; Accessible.name: text }
            DeviceBox {
                objectName: "speakerBox"
                devices: page.devices ? page.devices.speakers : null
                onChosen: page.devices.chooseSpeaker(name)
                Accessible.name: qsTr("Speaker")
            }
            Text { text: qsTr("Camera"); font.pixelSize: Style.fontSize; color: Style.text; Accessible.role: Accessible.StaticText; Accessible.name: text }
            DeviceBox {
                objectName: "cameraBox"
                devices: page.devices ? page.devices.cameras : null
                enabled: page.devices !== null && page.devices.cameraAvailable
                displayText: page.devices && page.devices.cameraAvailable ? currentText : qsTr("No camera found")
                onChosen: page.devices.chooseCamera(name)
                Accessible.name: qsTr("Camera")
            }
        }

        AppButton {
            objectName: "cameraPreviewButton"
            readonly property bool available: page.devices !== null && page.devices.cameraAvailable
            text: !available ? qsTr("No camera found")
                  : page.devices.cameraPreview ? qsTr("Stop the camera preview") : qsTr("Camera preview")
            danger: !available
            onClicked: page.devices.setCameraPreview(!page.devices.cameraPreview)
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: "#20262e"
            radius: Style.radius
            visible: page.devices !== null && page.devices.cameraPreview
            CWQTSurfaceItem {
                anchors.fill: parent
                source: parent.visible ? page.devices.previewSource : null
            }
        }
        Item { Layout.fillHeight: true; visible: page.devices === null || !page.devices.cameraPreview }

        AppButton {
            objectName: "closeDevicesButton"
            text: qsTr("Close")
            primary: true
            onClicked: page.close()
        }
    }
}
