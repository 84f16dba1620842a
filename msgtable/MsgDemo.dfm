object Form1: TForm1
  Left = 227
  Top = 111
  Width = 280
  Height = 142
  Caption = 'Form1'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object Button1: TButton
    Left = 52
    Top = 84
    Width = 169
    Height = 25
    Caption = 'Run test again'
    TabOrder = 0
    OnClick = FormCreate
  end
  object Button2: TButton
    Left = 52
    Top = 12
    Width = 169
    Height = 25
    Caption = 'Reset "Don'#39't ask again flag"'
    TabOrder = 1
    OnClick = Button2Click
  end
  object Button3: TButton
    Left = 52
    Top = 40
    Width = 169
    Height = 25
    Caption = 'Set "Don'#39't ask again flag"'
    TabOrder = 2
    OnClick = Button3Click
  end
  object MsgArray1: TMsgArray
    AgainCheckCaption = 'Do not ask me again'
    MessagesArray.Strings = (
      'MSG_TEST1||Welcome!%0DThis is test of multi strings message dialog.||Hello!||OK||D||INFORMATION||'
      'MSG_TEST2||Ok. This message %d nd dialog with check box.||Hello 2!||OK||N||WARNING||'
      'MSG_TEST3||Ok. Are you see 2 messages boxes before?||Hello 3!||YES+NO+HELP||N||WARNING||'
      'MSG_RESET||Ok. Flag have been changed'
      'MSG_SET||Ok. Flag have been changed')
    MessagesText.Strings = (
      'Welcome!%0DThis is test of multi strings message dialog.'
      'Ok. This message %d nd dialog with check box.'
      'Ok. Are you see 2 messages boxes before?'
      'Ok. Flag have been changed'
      'Ok. Flag have been changed')
    MessagesCaption.Strings = (
      'Hello!'
      'Hello 2!'
      'Hello 3!'
      ''
      '')
    DontShowAgainText.Strings = (
      'D'
      'N'
      'N'
      'D'
      'D')
    ButtonCaptions.Strings = (
      '&Yes'
      '&No'
      'OK'
      'Cancel'
      '&Abort'
      '&Retry'
      '&Ignore'
      '&All'
      'N&o to All'
      'Yes to &All'
      '&Help')
    InformationCaption = 'Information'
    WarningCaption = 'Warning'
    ErrorCaption = 'Error'
    Left = 8
    Top = 8
  end
end
