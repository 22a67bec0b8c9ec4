/*
 * Holds fixed Chinese messages as compile-time constants; Global inherits them, so screens write
 * Global::STR_LOGIN_OK and the like.
 */
#pragma once

/// The texts that several screens share; reach them through Global.
struct GlobalTexts {
    static constexpr const char* STR_EXIT_APP = "再按一次退出";
    // Despite the name, the text tells the user that the network is down and to check its
    // settings.
    static constexpr const char* STR_NET_SERVER_ERROR = "断网了哦，请检查您的网络设置";
    static constexpr const char* STR_SIGNUPING = "正在注册，请稍候.....";
    static constexpr const char* STR_LOGINING = "正在登录，请稍候.....";
    static constexpr const char* STR_LOGIN_OK = "登录成功";
    static constexpr const char* STR_LOGIN_ERROR = "登录失败，用户名或密码不正确";

    static constexpr const char* STR_USERORPASSWD_NULL = "用户名或密码不能为空";
    static constexpr const char* STR_USERNAME_NULL = "用户名不能为空";
    // The limit of 12 is part of the text, as are the 5 below and the 16 and 6 for passwords. A
    // changed limit needs its text changed too.
    static constexpr const char* STR_USERNAME_OUT = "已超过用户名最大长度12位";
    static constexpr const char* STR_USER_SHORT = "用户名不能小于5位";
    static constexpr const char* STR_USER_EXIST = "用户名已经存在";
    static constexpr const char* STR_UPDATE_USER_OK = "修改用户名成功";
    static constexpr const char* STR_UPDATE_USER_ERROR = "修改用户名失败";

    static constexpr const char* STR_PASSWD_OUT = "已超过密码最大长度16位";
    static constexpr const char* STR_PASSWD_LEN_ERROR = "两次输入的密码长度不相同";
    static constexpr const char* STR_PASSWD_ERROR = "两次输入的密码不相同";
    // Not only for an empty password: the text says it must have at least 6 characters.
    static constexpr const char* STR_PASSWD_NULL = "密码长度不能小于6位";
    static constexpr const char* STR_PASSWD_OK = "修改新密码成功";
    static constexpr const char* STR_PASSWD_ERR = "修改新密码失败";

    static constexpr const char* STR_EMAIL_NULL = "邮箱不能为空";
    static constexpr const char* STR_EMAIL_ERROR = "邮箱格式错误";
    static constexpr const char* STR_EMAIL_EXIST = "邮箱已被使用";
    static constexpr const char* STR_EMAIL_UPDATE_OK = "激活邮件已发到您的邮箱，请尽快去激活！";
    // Unlike the next one, this text asks the user to check that the address is valid.
    static constexpr const char* STR_EMAIL_UPDATE_ERR2 = "邮箱更新失败,请确定您的输入的邮箱是否有效？";
    static constexpr const char* STR_EMAIL_UPDATE_ERR = "邮箱更新失败";

    static constexpr const char* STR_INPUT_NULL = "输入不能为空";
    static constexpr const char* STR_INPUT_ERROR = "输入格式错误";
    static constexpr const char* STR_EMAIL_NOACTION = "邮箱未激活";
    static constexpr const char* STR_EMAIL_MIMA = "密码已经发送至您的邮箱，请查收！";
    // Says that the address does not exist, the opposite of STR_EMAIL_EXIST, which says it is
    // already in use.
    static constexpr const char* STR_EMAIL_EXIST2 = "邮箱不存在";
    static constexpr const char* STR_PHONE_NOACTION = "手机号码未激活";
    static constexpr const char* STR_PHONE_MIMA = "密码已经发送至您的手机，请查收！";

    static constexpr const char* STR_PHONE_NULL = "手机号码不能为空";
    // About the length of the number only, as STR_PHONE_CODE_ERR is for the code.
    static constexpr const char* STR_PHONE_ERROR = "手机号码长度不正确";
    static constexpr const char* STR_PHONE_CODE_NULL = "验证码不能为空";
    static constexpr const char* STR_PHONE_CODE_ERR = "验证码长度不正确";
    static constexpr const char* STR_PHONE_UPDATE_OK = "激活成功";
    static constexpr const char* STR_PHONE_UPDATE_ERR = "激活失败";

    static constexpr const char* STR_NO_WIFI = "没有连接到Wifi，请尝试打开Wifi";
    // Announces that automatic study has begun; the next text announces its end.
    static constexpr const char* AUTOSTUDY = "已经进入自动学习模式";
    static constexpr const char* QUITAUTOSTUDY = "退出自动学习模式";
};
